/*
 * Plays the zorvik1 quiz through its window and checks which questions are drawn, how picks are
 * scored and what the button says. Each test builds its own form on a number source it controls: a
 * constant, a seed, or a list of question numbers given to drawing(). Showing the form brings up
 * the first question; each next() then leaves the current question for another one, for the result
 * after the fifteenth, or from the result for the end of the program. The expected texts come from
 * testdata.
 */
#include "quiztest.h"
#include "testdata.h"
#include "zorvik1/form1.h"
#include "zorvik1/questionbank.h"

#include <QSignalSpy>

#include <cmath>
#include <memory>

using namespace quiztest;
using Numbers = QList<int>;

namespace {

// The constants below are initialised in this order, so bankSize may use program. This happens
// before main() makes the application, so the testdata functions called here must work without
// one.
const QString program = QStringLiteral("zorvik1");

const testdata::SharedTexts shared = testdata::sharedTexts();
const QString nextCaption
        = testdata::designText(QStringLiteral("zorvik1"), QStringLiteral("Command1"));
const int askCount = testdata::askCount(QStringLiteral("zorvik1"));
// The questions in the bank, as typed (tests/data/zorvik1.json).
const int bankSize = int(testdata::bank(program).size());

// Copies the flags into a plain list, question i at place i - 1, since the form counts questions
// from 1. Two such copies show whether a click changed any flag.
Numbers askedFlags(const zorvik1::Form1 &form)
{
    Numbers flags;
    for (int i = 1; i <= bankSize; ++i)
        flags << form.asked()(i);
    return flags;
}

} // namespace

class TestZorvik1 : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheDrawnQuestion_data();
    void startsOnTheDrawnQuestion();
    void runsFifteenDifferentQuestions_data();
    void runsFifteenDifferentQuestions();
    void relabelsOnlyTheFifteenthQuestion_data();
    void relabelsOnlyTheFifteenthQuestion();
    void drawsAgainWhenAnAskedQuestionComesUp_data();
    void drawsAgainWhenAnAskedQuestionComesUp();
    void scoresThePickByItsNumber_data();
    void scoresThePickByItsNumber();
};

void TestZorvik1::startsOnTheDrawnQuestion_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("number");

    // With 22 questions the rows agree with the whole part of r × 22, plus 1: 0.5 × 22 = 11 gives
    // question 12. The float just below 1 must not round up to a question 23.
    QTest::newRow("r = 0 gives question 1") << 0.0f << 1;
    QTest::newRow("r = 1/2 gives question 12") << 0.5f << 12;
    QTest::newRow("the largest r below 1 gives question 22") << std::nextafter(1.0f, 0.0f) << 22;
}

void TestZorvik1::startsOnTheDrawnQuestion()
{
    QFETCH(float, r);
    QFETCH(int, number);
    const auto question = qint16(number);

    // Returns the same r on every call. That suffices for one question; a second draw would only
    // meet the question already asked.
    zorvik1::Form1 form(RandomGenerator::fromSource([r]() { return r; }));
    QVERIFY(show(form));

    QString why;
    QVERIFY2(showsTheFirstQuestion(form, program, question, nextCaption, &why), qPrintable(why));
    QCOMPARE(form.step(), 1);
    QCOMPARE(form.asked().countSet(), 1);
    QCOMPARE(form.asked()(question), 1);
}

void TestZorvik1::runsFifteenDifferentQuestions_data()
{
    // The picks on each question in turn, in the notation of quiztest::answer.
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("score");

    // The entries of a plan are used in turn and start over: "R W" is right on steps 1, 3 and so
    // on to 15, which makes 8. Only the last pick on a question counts, so "WR RW" comes to 8 as
    // well.
    QTest::newRow("every answer right") << quint64(1) << "R" << 15;
    QTest::newRow("every answer wrong or left unpicked") << quint64(2) << "W -" << 0;
    QTest::newRow("right on the odd steps, wrong on the even") << quint64(3) << "R W" << 8;
    QTest::newRow("wrong picks mended, right picks undone") << quint64(5) << "WR RW" << 8;
}

void TestZorvik1::runsFifteenDifferentQuestions()
{
    QFETCH(quint64, seed);
    QFETCH(QString, plan);
    QFETCH(int, score);

    zorvik1::Form1 form(RandomGenerator::fromSeed(seed));
    QSignalSpy ended(&form, &QuizWindow::ended);
    QVERIFY(show(form));

    QList<qint16> seen;
    Numbers flagsAtTheLastQuestion;
    for (int step = 1; step <= askCount; ++step) {
        // Kept in n because next() replaces the current question at the end of the round.
        const qint16 n = form.current();
        QVERIFY(n >= 1 && n <= bankSize);
        QVERIFY2(!seen.contains(n), qPrintable(QStringLiteral("question %1 asked twice").arg(n)));
        seen << n;

        QCOMPARE(form.step(), step);
        QCOMPARE(form.asked().countSet(), step);
        QCOMPARE(form.asked()(n), 1);
        // The pick from the question before must be gone, or it would be scored again where the
        // plan leaves a question unpicked.
        QCOMPARE(form.chosen(), 0);
        const QString caption = step < askCount ? nextCaption : shared.showResultCaption;
        QString why;
        QVERIFY2(showsQuestion(form, program, n, caption, &why), qPrintable(why));

        answer(form, picksAt(plan, step));
        // Taken before the click, so after the loop it holds the flags as they stood ahead of the
        // fifteenth click.
        flagsAtTheLastQuestion = askedFlags(form);
        next(form);
    }

    QCOMPARE(form.step(), askCount + 1);
    QCOMPARE(form.score(), score);
    QCOMPARE(askedFlags(form), flagsAtTheLastQuestion); // the fifteenth click draws nothing
    QCOMPARE(form.asked().countSet(), askCount);
    // 22 - 15 = 7 questions stay unasked.
    QCOMPARE(askedFlags(form).count(0), bankSize - askCount);
    QString why; // the sixteenth click ends the program
    QVERIFY2(showsTheResultThenEnds(form, ended, score, askCount, &why), qPrintable(why));
}

void TestZorvik1::relabelsOnlyTheFifteenthQuestion_data()
{
    QTest::addColumn<Numbers>("drawn");
    QTest::addColumn<Numbers>("shown");

    // Sets question numbers against steps: question 15 comes at step 1 and must keep the ordinary
    // caption, while question 1 at step 15 gets the one for the result.
    const Numbers backwards { 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };
    QTest::newRow("question 15 first, question 1 last") << backwards << backwards;
    // Question 15 comes one step early and must not change the caption; question 22, the last of
    // the bank, does so at step 15.
    const Numbers fifteenthAtStep14 { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 22 };
    QTest::newRow("question 15 fourteenth, question 22 last")
            << fifteenthAtStep14 << fifteenthAtStep14;

    // Before each new question every question already asked comes up again.
    const Numbers fresh { 22, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 20, 18, 16, 14 };
    Numbers withRepeats;
    // Builds 22, then 22 3, then 22 3 5 and so on, each new number after all the earlier ones.
    // That makes 1 + 2 + ... + 15 = 120 draws for 15 questions.
    for (qsizetype i = 0; i < fresh.size(); ++i)
        withRepeats << fresh.mid(0, i) << fresh[i];
    QTest::newRow("questions already asked are drawn again") << withRepeats << fresh;
}

void TestZorvik1::relabelsOnlyTheFifteenthQuestion()
{
    QFETCH(Numbers, drawn);
    QFETCH(Numbers, shown);

    // Counts the numbers drawn. It is shared because the source inside the form and the test both
    // need it.
    auto taken = std::make_shared<int>(0);
    zorvik1::Form1 form(drawing(drawn, bankSize, taken));
    QSignalSpy ended(&form, &QuizWindow::ended);
    QVERIFY(show(form));

    for (int step = 1; step <= askCount; ++step) {
        QCOMPARE(form.current(), shown[step - 1]);
        QCOMPARE(form.Command1()->text(), step < askCount ? nextCaption : shared.showResultCaption);
        // No click on the last step: the fifteenth question stays up while the draws are counted.
        if (step < askCount)
            next(form);
    }
    // Equal only if each repeat led to one new draw and nothing was drawn beyond the question
    // shown.
    QCOMPARE(*taken, drawn.size());

    next(form);
    QCOMPARE(form.Command1()->text(), shared.finishCaption);
    next(form);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(*taken, drawn.size()); // neither the result nor the end draws a question
}

void TestZorvik1::drawsAgainWhenAnAskedQuestionComesUp_data()
{
    QTest::addColumn<Numbers>("drawn");
    QTest::addColumn<int>("second");

    // The first number goes to the opening question, the rest to a single click: 5 is shown, the
    // second 5 is passed over and 9 is taken. Stepping to a neighbour would show 6 and leave the 9
    // undrawn.
    QTest::newRow("question 5 twice, then 9: 9, not the 6 after 5") << Numbers { 5, 5, 9 } << 9;
    QTest::newRow("question 22 twice, then 7: 7, not question 1 round the end")
            << Numbers { 22, 22, 7 } << 7;
    QTest::newRow("question 1 three times, then 2") << Numbers { 1, 1, 1, 2 } << 2;
}

void TestZorvik1::drawsAgainWhenAnAskedQuestionComesUp()
{
    QFETCH(Numbers, drawn);
    QFETCH(int, second);

    auto taken = std::make_shared<int>(0);
    zorvik1::Form1 form(drawing(drawn, bankSize, taken));
    QVERIFY(show(form));
    next(form);
    QCOMPARE(form.current(), second);
    QCOMPARE(form.Label(1)->text(), testdata::bank(program)[second - 1].text);
    QCOMPARE(*taken, drawn.size());
}

void TestZorvik1::scoresThePickByItsNumber_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<Numbers>("picks");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<int>("score");

    // The same word is wrong in one question and right in another, so a score that went by the
    // word alone could not meet both rows.
    QTest::newRow("рагу in question 1, where it is wrong") << 1 << Numbers { 4 } << "рагу" << 0;
    QTest::newRow("рагу in question 10, where it is right") << 10 << Numbers { 3 } << "рагу" << 1;
    QTest::newRow("парапет in question 5, where it is wrong")
            << 5 << Numbers { 1 } << "парапет" << 0;
    QTest::newRow("парапет in question 17, where it is right")
            << 17 << Numbers { 2 } << "парапет" << 1;
    QTest::newRow("2 then 4 where 4 is right") << 6 << Numbers { 2, 4 } << "гарнир" << 1;
    QTest::newRow("2 then 4 where 2 is right") << 9 << Numbers { 2, 4 } << "порт" << 0;
    QTest::newRow("no pick") << 22 << Numbers {} << QString() << 0;
}

void TestZorvik1::scoresThePickByItsNumber()
{
    QFETCH(int, question);
    QFETCH(Numbers, picks);
    QFETCH(QString, picked);
    QFETCH(int, score);

    // The list fixes the opening question only. The one after the click is left open and merely
    // has to differ.
    zorvik1::Form1 form(drawing({ question }, bankSize));
    QVERIFY(show(form));
    QCOMPARE(form.current(), question);

    for (int k : picks)
        pick(form, k);
    // last() must not be called on an empty list, so the row without a pick skips these checks.
    if (!picks.isEmpty()) {
        QCOMPARE(form.chosen(), picks.last());
        QCOMPARE(selectedOption(form), picks.last());
        QCOMPARE(form.Option(picks.last())->text(), picked);
    }
    // The score is read after the click that leaves the question; until then a later pick can
    // still replace an earlier one.
    next(form);

    QCOMPARE(form.score(), score);
    QCOMPARE(form.step(), 2);
    QVERIFY(form.current() != question);
}

QTEST_MAIN(TestZorvik1)
#include "tst_zorvik1.moc"

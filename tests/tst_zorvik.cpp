/*
 * Plays the zorvik program through its form and checks what it shows and how it scores. Each test
 * creates and shows a form of its own, so no state passes from one run to the next. The helpers
 * pick options and move on with next, while the expected captions, texts and number of questions
 * come from testdata. A pick stays in force on later questions until another replaces it, and most
 * expected scores rest on that.
 */
#include "quiztest.h"
#include "testdata.h"
#include "zorvik/form1.h"
#include "zorvik/questionbank.h"

#include <QSignalSpy>

using namespace quiztest;

namespace {

const QString program = QStringLiteral("zorvik");

// These constants are filled before main creates the application, so the testdata functions called
// here have to work without one.
const testdata::SharedTexts shared = testdata::sharedTexts();
const QString nextCaption
        = testdata::designText(QStringLiteral("zorvik"), QStringLiteral("Command1"));
const int askCount = testdata::askCount(QStringLiteral("zorvik"));

} // namespace

class TestZorvik : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheFirstQuestion();
    void scoresARun_data();
    void scoresARun();
    void captionsFollowTheRun();
    void pickCarriesOverUnselected();
};

void TestZorvik::startsOnTheFirstQuestion()
{
    zorvik::Form1 form;
    QVERIFY(show(form));

    QString why;
    QVERIFY2(showsTheFirstQuestion(form, program, 1, nextCaption, &why), qPrintable(why));
    QCOMPARE(form.windowTitle(), testdata::window(program).caption);
    QCOMPARE(form.Label(5)->text(), testdata::designText(program, QStringLiteral("Label5")));
    // The focus widget is null while no window of the application has the focus, so this relies on
    // show having succeeded.
    QCOMPARE(QApplication::focusWidget(), form.Command1());
}

void TestZorvik::scoresARun_data()
{
    // The picks on questions 1 … 10, in the notation of quiztest::answer.
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("score");

    QTest::newRow("no picks at all") << "-" << 0;
    // The right answers are 1 5 3 4 2 5 2 4 3 2, as in the row "every answer right". Option 2 is
    // right on questions 5, 7 and 10, hence 3; option 1 only on the first, hence 1.
    QTest::newRow("option 2 on the first question, carried through") << "2 - - - - - - - - -" << 3;
    QTest::newRow("option 1 on the first question, carried through") << "1 - - - - - - - - -" << 1;
    QTest::newRow("every answer right") << "1 5 3 4 2 5 2 4 3 2" << 10;
    // Two digits are two picks on the same question, and the last one counts: "31" ends on option
    // 1 and scores like the row for 1, "12" ends on 2 and scores like the row for 2.
    QTest::newRow("a wrong pick mended by a second pick") << "31 - - - - - - - - -" << 1;
    QTest::newRow("a right pick undone by a second pick") << "12 - - - - - - - - -" << 3;
}

void TestZorvik::scoresARun()
{
    QFETCH(QString, plan);
    QFETCH(int, score);

    zorvik::Form1 form;
    // The spy must be in place before the run, since it records only signals sent after its
    // creation.
    QSignalSpy ended(&form, &QuizWindow::ended);
    QVERIFY(show(form));

    for (int s = 1; s <= askCount; ++s) {
        answer(form, picksAt(plan, s));
        next(form);
    }
    QString why; // the eleventh click ends the program
    QVERIFY2(showsTheResultThenEnds(form, ended, score, askCount, &why), qPrintable(why));
}

void TestZorvik::captionsFollowTheRun()
{
    zorvik::Form1 form;
    QVERIFY(show(form));

    QString why;
    for (int n = 1; n <= askCount; ++n) {
        // The caption changes while the last question is still shown: with ten questions, 1 to 9
        // have the first caption and 10 the second.
        const QString caption = n < askCount ? nextCaption : shared.showResultCaption;
        QVERIFY2(showsQuestion(form, program, n, caption, &why), qPrintable(why));
        next(form);
    }
    // After the last question the counter stands one past it, which marks the result page.
    QCOMPARE(form.current(), askCount + 1);
    QCOMPARE(form.Command1()->text(), shared.finishCaption);
}

void TestZorvik::pickCarriesOverUnselected()
{
    zorvik::Form1 form;
    QVERIFY(show(form));

    pick(form, 3);
    QCOMPARE(selectedOption(form), 3);
    QCOMPARE(form.chosen(), 3);
    next(form);

    QCOMPARE(form.current(), 2);
    // No option looks selected on the new question, yet chosen still holds 3. The score is 0
    // because question 1 wanted option 1.
    QCOMPARE(selectedOption(form), 0);
    QCOMPARE(form.chosen(), 3);
    QCOMPARE(form.score(), 0);
    // Question 2 wants option 5, so the carried 3 earns nothing here; the point comes with the
    // next step.
    next(form);
    next(form); // the carried pick is the right answer to question 3
    QCOMPARE(form.chosen(), 3);
    QCOMPARE(form.score(), 1);
}

QTEST_MAIN(TestZorvik)
#include "tst_zorvik.moc"

/*
 * Drives the zorvik2 quiz from the count box to the review of wrong answers. enterCount() types a
 * count and clicks Command1: a count whose whole part is 5 to 30 starts a run, and the others
 * tried here only empty the box. After that answer() and next() alternate until the result stands,
 * and if an answer was wrong Command2 opens the review. The tests follow the step, the score and
 * the asked and wrong flags on the way, then compare the review's lines with testdata, both as
 * drawn and as QAccessible reports them. Seeds and listed draws make the runs repeatable.
 */
#include "quiztest.h"
#include "quizwindow/printedline.h"
#include "testdata.h"
#include "zorvik2/form1.h"
#include "zorvik2/questionbank.h"

#include <QAccessible>
#include <QSet>
#include <QSignalSpy>

#include <algorithm>
#include <vector>

using namespace quiztest;

namespace {

const QString program = QStringLiteral("zorvik2");
// The bank the draws are made from, as the typed data holds it.
const int bankSize = int(testdata::bank(program).size());

const testdata::Zorvik2Texts texts = testdata::zorvik2Texts();
const testdata::SharedTexts shared = testdata::sharedTexts();

// Types text into the count box key by key; letters beyond ASCII come as the
// text of a key the keyboard has no code for, as an input method gives them.
// Returns whether the box shows what was typed.
[[nodiscard]] bool typeCount(zorvik2::Form1 &form, const QString &text)
{
    // An empty text sends no key at all, which is how the row for an empty count works.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(form.Text1(), char(c.unicode()));
        else
            QTest::sendKeyEvent(
                    QTest::Click, form.Text1(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Catches characters the box dropped or changed; without it a row could pass on a shorter text
    // than the one it names.
    return form.Text1()->text() == text;
}

// False means that the text did not arrive in the box, and then nothing is clicked. It says
// nothing about the program's verdict: a refused count also returns true, and step() tells the two
// apart.
[[nodiscard]] bool enterCount(zorvik2::Form1 &form, const QString &text)
{
    if (!typeCount(form, text))
        return false;
    next(form);
    return true;
}

// The right answer of question n as typed (tests/data/zorvik2.json).
int rightAnswer(qint16 n)
{
    // Questions count from 1 and the list from 0. The result is an option number, to be compared
    // with selectedOption().
    return testdata::bank(program).at(n - 1).right;
}

// Answers every question of a run the same way (the notation of
// quiztest::answer) and shows the result.
void answerRun(zorvik2::Form1 &form, int askCount, const QString &picks)
{
    // Needs a run that has already started. askCount is the number of questions still to answer,
    // which may be fewer than the run has, and the last next() brings up the result.
    for (int s = 1; s <= askCount; ++s) {
        answer(form, picks);
        next(form);
    }
}

// The first and last text of a printed line: the question and its answer.
QString questionOf(const PrintedLine *line)
{
    // front() and back() need a line with at least one segment. The dash between question and
    // answer is a segment of its own and belongs to neither.
    return line->segments().front().text;
}

QString answerOf(const PrintedLine *line)
{
    return line->segments().back().text;
}

} // namespace

// Each test starts from a new form, so flags, score and printed lines never pass from one to the
// next. Tests that look at the focus wait for the window to become active first.
class TestZorvik2 : public QObject
{
    Q_OBJECT

private slots:
    void startsAskingForTheCount();
    void refusedCountOnlyEmptiesTheBox_data();
    void refusedCountOnlyEmptiesTheBox();
    void firstAcceptedCountShowsAQuestion();
    void runsTheChosenCount_data();
    void runsTheChosenCount();
    void someWrongRevealsTheReviewButton();
    void reviewTakesThePlaceOfTheResult();
    void reviewListsTheWrongAnswers_data();
    void reviewListsTheWrongAnswers();
    void reviewSurvivesARepaint();
};

void TestZorvik2::startsAskingForTheCount()
{
    zorvik2::Form1 form(RandomGenerator::fromSeed(1));
    QVERIFY(show(form));
    // Without an active window no widget has the focus, and the last check of this test would
    // fail.
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QCOMPARE(form.windowTitle(), testdata::window(QStringLiteral("zorvik2")).caption);
    QCOMPARE(form.Label(1)->text(), texts.prompt);
    QCOMPARE(form.Command1()->text(), texts.startCaption);
    QVERIFY(form.Text1()->isVisible());
    QVERIFY(form.Text1()->text().isEmpty());
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!form.Option(k)->isVisible());
    QVERIFY(!form.Command2()->isVisible());
    // These labels are in place from the start and merely empty, unlike the option buttons, which
    // are hidden until a question comes.
    for (int i = 2; i <= 4; ++i) {
        QVERIFY(form.Label(i)->isVisible());
        QVERIFY(form.Label(i)->text().isEmpty());
    }
    QVERIFY(form.Label(5)->isVisible());
    QVERIFY(!form.Label(5)->text().isEmpty());
    // Step 0 is the time before a count is accepted; the first question makes it 1.
    QCOMPARE(form.step(), 0);
    QCOMPARE(form.score(), 0);
    QCOMPARE(form.asked().countSet(), 0);
    QCOMPARE(form.wrong().countSet(), 0);
    QCOMPARE(form.tabIndex(form.Command1()), 0);
    QCOMPARE(QApplication::focusWidget(), form.Command1());
}

void TestZorvik2::refusedCountOnlyEmptiesTheBox_data()
{
    QTest::addColumn<QString>("count");

    QTest::newRow("four") << "4";
    QTest::newRow("thirty-one") << "31";
    QTest::newRow("zero") << "0";
    QTest::newRow("minus seven") << "-7";
    QTest::newRow("empty") << "";
    QTest::newRow("a number in words") << "пять";
    // Refused because the count is not rounded: 5 is the least that starts a run.
    QTest::newRow("just below five") << "4.9999999";
    // 65543 - 65536 = 7 and 18446744073709551621 - 2^64 = 5 both lie within the limits, so a
    // conversion that lost the high bits would start a run. 1e400 is past the largest double,
    // about 1.8e308.
    QTest::newRow("2^16 + 7, which a 16-bit count would wrap to 7") << "65543";
    QTest::newRow("2^64 + 5, which a 64-bit count would wrap to 5") << "18446744073709551621";
    QTest::newRow("beyond double range") << "1e400";
    // The box shows «\u202E12» as «21»: what it shows is not what would be read.
    QTest::newRow("a right-to-left override before 12") << QStringLiteral("\u202E12");
    // Both rows spell 12, a count within the limits, in digits outside ASCII. QChar::isDigit() is
    // true for them, so it would not be enough to sort them out.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662");
    QTest::newRow("full-width digits") << QStringLiteral("\uFF11\uFF12");
}

void TestZorvik2::refusedCountOnlyEmptiesTheBox()
{
    QFETCH(QString, count);

    zorvik2::Form1 form(RandomGenerator::fromSeed(2));
    QVERIFY(show(form));
    // True here only says that the typing worked. That the count was refused follows from the
    // checks below.
    QVERIFY(enterCount(form, count));

    QVERIFY(form.Text1()->isVisible());
    QVERIFY(form.Text1()->text().isEmpty());
    QCOMPARE(form.Label(1)->text(), texts.prompt);
    QCOMPARE(form.Command1()->text(), texts.startCaption);
    QCOMPARE(form.step(), 0);
    QCOMPARE(form.asked().countSet(), 0);
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!form.Option(k)->isVisible());
    for (int i = 2; i <= 4; ++i)
        QVERIFY(form.Label(i)->text().isEmpty());

    // The user types again: the refusal left nothing behind.
    QVERIFY(enterCount(form, QStringLiteral("5")));
    QCOMPARE(form.step(), 1);
    QVERIFY(!form.Text1()->isVisible());
}

void TestZorvik2::firstAcceptedCountShowsAQuestion()
{
    // Fixes the first draw, so the checks can name question 17.
    zorvik2::Form1 form(drawing({ 17 }, bankSize));
    QVERIFY(show(form));
    QVERIFY(enterCount(form, QStringLiteral("5")));

    QString why;
    QVERIFY2(showsTheFirstQuestion(form, program, 17, texts.nextCaption, &why), qPrintable(why));
    QCOMPARE(form.step(), 1);
    QCOMPARE(form.asked().countSet(), 1);
    QCOMPARE(form.asked()(17), 1);
    QCOMPARE(form.wrong().countSet(), 0);
    QVERIFY(!form.Text1()->isVisible());
    QCOMPARE(form.Text1()->text(), QStringLiteral("5")); // kept, and read again on every click
    QVERIFY(!form.Command2()->isVisible());
}

void TestZorvik2::runsTheChosenCount_data()
{
    // The picks on each question in turn, in the notation of quiztest::answer.
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("askCount");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("score");

    // The plan starts over when it runs out. "R W" over five questions is right on steps 1, 3 and
    // 5. "R W - WR RW" is right on two of every five, and 6 × 2 = 12 over thirty.
    QTest::newRow("five, every answer right") << "5" << 5 << quint64(11) << "R" << 5;
    QTest::newRow("five, right and wrong in turn") << "5" << 5 << quint64(12) << "R W" << 3;
    QTest::newRow("five, no pick at all") << "5" << 5 << quint64(13) << "-" << 0;
    QTest::newRow("thirty, every answer right") << "30" << 30 << quint64(14) << "R" << 30;
    QTest::newRow("thirty, every kind of answer")
            << "30" << 30 << quint64(15) << "R W - WR RW" << 12;
    // The fraction is dropped: 7.9 asks 7 questions, and 30.5 still asks 30 although 31 is
    // refused. Text after the number is ignored, so the last row asks 12.
    QTest::newRow("seven and nine tenths") << "7.9" << 7 << quint64(16) << "WR -" << 4;
    QTest::newRow("thirty and a half") << "30.5" << 30 << quint64(17) << "RW R" << 15;
    QTest::newRow("a count followed by words") << "12 вопросов" << 12 << quint64(18) << "W R" << 6;
}

void TestZorvik2::runsTheChosenCount()
{
    QFETCH(QString, count);
    QFETCH(int, askCount);
    QFETCH(quint64, seed);
    QFETCH(QString, plan);
    QFETCH(int, score);

    zorvik2::Form1 form(RandomGenerator::fromSeed(seed));
    QSignalSpy ended(&form, &QuizWindow::ended);
    QVERIFY(show(form));
    QVERIFY(typeCount(form, count));
    QCOMPARE(form.Command1()->text(), texts.startCaption);
    next(form);
    // Compared as a double, so a fraction left in the count would show: 7.9 has to have become 7
    // by now.
    QCOMPARE(form.askCount(), double(askCount));

    QSet<qint16> seen;
    for (int s = 1; s <= askCount; ++s) {
        const qint16 n = form.current();
        QCOMPARE(form.step(), s);
        QVERIFY(n >= 1 && n <= 30);
        QVERIFY2(!seen.contains(n), "no question is asked twice in a run");
        seen.insert(n);
        QCOMPARE(form.asked().countSet(), s);
        QCOMPARE(form.asked()(n), 1);
        QCOMPARE(form.chosen(), 0);
        const QString caption = s < askCount ? texts.nextCaption : shared.showResultCaption;
        QString why;
        QVERIFY2(showsQuestion(form, program, n, caption, &why), qPrintable(why));
        // Each question left behind is either in the score or among the wrong ones, never in both:
        // on step 4 the two add up to 3.
        QCOMPARE(form.score() + form.wrong().countSet(), s - 1);

        answer(form, picksAt(plan, s));
        // Read before the click, which brings the next question and clears the pick. Without a
        // pick nothing matches the right answer, so the question counts as wrong.
        const bool right = selectedOption(form) == rightAnswer(n);
        next(form);
        // n was taken before the click; current() may be another question by now.
        QCOMPARE(form.wrong()(n), right ? 0 : 1);
    }

    QCOMPARE(form.step(), askCount + 1);
    QCOMPARE(seen.size(), askCount);
    QCOMPARE(form.score() + form.wrong().countSet(), askCount);
    const bool allRight = score == askCount;
    // The review button comes up only when there is something to review. Command1 then gives up
    // the first place in the tab order and moves from 0 to 2.
    QCOMPARE(form.Command2()->isVisible(), !allRight);
    QCOMPARE(form.tabIndex(form.Command1()), allRight ? 0 : 2);
    QString why;
    QVERIFY2(showsTheResultThenEnds(form, ended, score, askCount, &why), qPrintable(why));
}

void TestZorvik2::someWrongRevealsTheReviewButton()
{
    zorvik2::Form1 form(RandomGenerator::fromSeed(21));
    QVERIFY(show(form));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(enterCount(form, QStringLiteral("5")));
    // The wrong answer comes first and four right ones follow, so the button has to depend on the
    // whole run and not on the last answer.
    answer(form, u"W");
    next(form);
    answerRun(form, 4, QStringLiteral("R"));

    QCOMPARE(form.Label(2)->text(), QStringLiteral("4"));
    QVERIFY(form.Command1()->isVisible());
    QVERIFY(form.Command2()->isVisible());
    QCOMPARE(form.Command2()->text(),
            testdata::designText(QStringLiteral("zorvik2"), QStringLiteral("Command2")));
    QCOMPARE(form.Command1()->text(), shared.finishCaption);
    QCOMPARE(form.tabIndex(form.Command1()), 2);
    // The list goes by tab index: Command2 at 0, Label1 at 1, Command1 at 2. Labels have a place
    // in it too, though Tab does not stop at them.
    QCOMPARE(controlNames(form.controls()),
            (QStringList { QStringLiteral("Command2"), QStringLiteral("Label1"),
                    QStringLiteral("Command1"), QStringLiteral("Label2"), QStringLiteral("Option1"),
                    QStringLiteral("Option2"), QStringLiteral("Option3"), QStringLiteral("Option4"),
                    QStringLiteral("Label3"), QStringLiteral("Label4"), QStringLiteral("Text1"),
                    QStringLiteral("Label5") }));

    // The focus chain that Tab follows runs through the buttons and the text
    // box in that order, hidden or not. (Within the group of option buttons,
    // Qt lets Tab reach only the selected one, so they are left out here.)
    std::vector<QWidget *> chain;
    // The focus chain is a ring, so the walk ends when it is back at Command2, which is why that
    // button is missing from the list. A negative tab index marks a widget that has no place in
    // the order.
    for (QWidget *w = form.Command2()->nextInFocusChain(); w != form.Command2();
            w = w->nextInFocusChain()) {
        if (form.tabIndex(w) >= 0 && !qobject_cast<QLabel *>(w) && !qobject_cast<OptionButton *>(w))
            chain.push_back(w);
    }
    QCOMPARE(controlNames(chain),
            (QStringList { QStringLiteral("Command1"), QStringLiteral("Text1") }));

    // On screen, only the two buttons take the focus.
    QCOMPARE(QApplication::focusWidget(), form.Command1());
    // From Command1, Tab passes over the hidden text box and comes round to Command2; Backtab goes
    // the other way. The focused widget is asked for again before each key, since the key before
    // has moved the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Command2());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Command1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Command2());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form.Command1());
}

void TestZorvik2::reviewTakesThePlaceOfTheResult()
{
    // The draws decide which questions come and in what order: 17, 3 and 25 will be wrong and 9
    // and 1 right, so the score is 2 and the review has three lines.
    zorvik2::Form1 form(drawing({ 17, 9, 3, 1, 25 }, bankSize));
    QSignalSpy ended(&form, &QuizWindow::ended);
    QVERIFY(show(form));
    QVERIFY(enterCount(form, QStringLiteral("5")));

    QCOMPARE(form.current(), 17);
    pick(form, 3); // сердце: the right answer of question 6, a wrong one here
    next(form);
    QCOMPARE(form.current(), 9);
    answer(form, u"R");
    next(form);
    QCOMPARE(form.current(), 3);
    next(form); // no pick
    QCOMPARE(form.current(), 1);
    answer(form, u"R");
    next(form);
    QCOMPARE(form.current(), 25);
    answer(form, u"W");
    next(form);
    QCOMPARE(resultLine(form), resultLine(2, 5));

    // The result alone prints nothing; the lines appear with the click on Command2.
    QVERIFY(form.printedLines().empty());
    click(form.Command2());

    QCOMPARE(form.windowTitle(), texts.reviewTitle);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(!form.Label(i)->isVisible());
    QVERIFY(!form.Command2()->isVisible());
    QVERIFY(form.Label(5)->isVisible());
    QVERIFY(form.Command1()->isVisible());
    QCOMPARE(form.Command1()->text(), shared.finishCaption);
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!form.Option(k)->isVisible());
    QVERIFY(!form.Text1()->isVisible());
    // Opening the review leaves the run as it was: step 6 is the result after five questions.
    QCOMPARE(form.step(), 6);
    QCOMPARE(form.score(), 2);

    // Six empty lines first: the first listed line stands in the seventh
    // line's place, from the top of the client area.
    const std::vector<PrintedLine *> &lines = form.printedLines();
    QCOMPARE(lines.size(), std::size_t(3));
    // The distance between the first two lines serves as the line height, and the third line shows
    // that it is even. With a height of 16, the first line would have to stand at y = 96.
    const int lineHeight = lines[1]->y() - lines[0]->y();
    QVERIFY(lineHeight >= lines[0]->fontMetrics().height());
    QCOMPARE(lines[2]->y() - lines[1]->y(), lineHeight);
    QCOMPARE(lines[0]->y(), 6 * lineHeight);
    QCOMPARE(lines[0]->x(), 0);

    // Command1 ends the program from the review just as it does from the result.
    next(form);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!form.isVisible());
}

void TestZorvik2::reviewListsTheWrongAnswers_data()
{
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QList<int>>("listed");

    using Numbers = QList<int>;
    // The draws pair up with the plan: 17 wrong, 9 right, 3 unpicked, 1 right, 25 wrong. That
    // leaves 17, 3 and 25, which the review lists as 3, 17, 25. The score is a string because it
    // is compared with a label.
    QTest::newRow("three wrong of five, listed in bank order")
            << Numbers { 17, 9, 3, 1, 25 } << QStringLiteral("W R - R W") << QStringLiteral("2")
            << Numbers { 3, 17, 25 };
    QTest::newRow("seven wrong, drawn out of order")
            << Numbers { 30, 2, 20, 11, 6, 1, 29 } << QStringLiteral("W") << QStringLiteral("0")
            << Numbers { 1, 2, 6, 11, 20, 29, 30 };
    // The draws are the numbers 1 to 30 in mixed order. They use up the whole bank, so the
    // expected list is simply the bank from first to last.
    QTest::newRow("all thirty wrong: the longest review fits the window")
            << Numbers { 12, 30, 1, 7, 25, 3, 18, 9, 22, 14, 5, 27, 10, 2, 20, 16, 29, 4, 11, 24, 8,
                   19, 26, 13, 6, 21, 28, 15, 23, 17 }
            << QStringLiteral("W") << QStringLiteral("0")
            << Numbers { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                   22, 23, 24, 25, 26, 27, 28, 29, 30 };
}

// The review lists the wrongly answered questions in bank order, each with its
// right answer set apart, as the window draws them and as assistive
// technology reads them.
void TestZorvik2::reviewListsTheWrongAnswers()
{
    QFETCH(QList<int>, drawn);
    QFETCH(QString, plan);
    QFETCH(QString, score);
    QFETCH(QList<int>, listed);

    // The length of the list is also the count that is typed, so a row needs 5 to 30 numbers, all
    // different. A repeated number would be passed over, and the run would need a draw more than
    // the list has.
    const int count = int(drawn.size());
    zorvik2::Form1 form(drawing(drawn, bankSize));
    QVERIFY(show(form));
    QVERIFY(enterCount(form, QString::number(count)));
    for (int s = 1; s <= count; ++s) {
        answer(form, picksAt(plan, s));
        next(form);
    }
    QCOMPARE(form.Label(2)->text(), score);
    click(form.Command2());

    const std::vector<PrintedLine *> &lines = form.printedLines();
    // Has to come before the loop, which uses the index of a line for listed as well.
    QCOMPARE(lines.size(), std::size_t(listed.size()));
    const QList<testdata::Question> typed = testdata::bank(program);
    QStringList expected;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int n = listed[qsizetype(k)];
        const testdata::Question &q = typed[n - 1];
        const PrintedLine *line = lines[k];
        QCOMPARE(questionOf(line), q.text);
        QCOMPARE(answerOf(line), q.answers[q.right - 1]);
        // The whole line as it is read: the question, a dash, the right answer.
        expected << testdata::said(program, QStringLiteral("review line %1").arg(n));
        QCOMPARE(line->text(), expected.back());
        QVERIFY(line->isVisible());

        // The answer is set apart from its question.
        const QFontMetrics metrics(line->font());
        const PrintedLine::Segment &question = line->segments().front();
        const PrintedLine::Segment &answer = line->segments().back();
        // Measures from the end of the question's text to the start of the answer. Anything
        // narrower than a blank would read as one run of words.
        QVERIFY2(answer.x - (question.x + metrics.horizontalAdvance(question.text))
                        >= metrics.horizontalAdvance(u' '),
                qPrintable(QStringLiteral("question %1 runs into its answer").arg(n)));
    }
    QString why;
    QVERIFY2(printedLinesAreDrawn(form, &why), qPrintable(why));

    // What assistive technology reads: the printed lines, in bank order; then
    // nothing but the foot caption.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window);
    QStringList readOut;
    // Children are taken in the order they are reported, so the comparison also checks the reading
    // order. Labels hidden by the review are still children and drop out through their invisible
    // state; the foot caption is visible and drops out by its name.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (child && child->role() == QAccessible::StaticText && !child->state().invisible
                && child->text(QAccessible::Name) != form.Label(5)->text())
            readOut << child->text(QAccessible::Name);
    }
    QCOMPARE(readOut, expected);
}

void TestZorvik2::reviewSurvivesARepaint()
{
    zorvik2::Form1 form(drawing({ 5, 10, 15, 20, 29 }, bankSize));
    QVERIFY(show(form));
    QVERIFY(enterCount(form, QStringLiteral("5")));
    // Five questions without a pick are five wrong ones, so each of the drawn questions gets a
    // line.
    answerRun(form, 5, QStringLiteral("-"));
    click(form.Command2());
    QCOMPARE(form.printedLines().size(), std::size_t(5));

    // Hiding and showing the window makes it paint anew. The wait is needed because a window is
    // painted only once it is exposed; repaint() then paints at once instead of through the event
    // loop. Lines drawn just once, at the click, would be gone after this.
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.repaint();
    QString why;
    QVERIFY2(printedLinesAreDrawn(form, &why), qPrintable(why));
}

QTEST_MAIN(TestZorvik2)
#include "tst_zorvik2.moc"

#include "quiztest.h"
#include "quizwindow/printedline.h"
#include "zorvik2/form1.h"
#include "zorvik2/questionbank.h"

#include <QAccessible>
#include <QSet>
#include <QSignalSpy>

#include <algorithm>
#include <vector>

using namespace quiztest;

namespace {

const QuestionBank &bank = zorvik2::questionBank;

const QString prompt = QStringLiteral(
        "Введите количество вопросов, на которые хотите ответить (число от 5 до 30)");
const QString reviewTitle
        = QStringLiteral("Вопросы, на которые вы ответили неправильно, с правильными ответами");

// A generator that puts the given bank questions on screen, one per draw, in
// this order; past the end it walks the bank, so a draw always ends.
RandomGenerator drawing(std::vector<int> questions)
{
    return RandomGenerator::fromSource([questions, i = std::size_t(0)]() mutable {
        const int n = i < questions.size() ? questions[i] : int(i % 30) + 1;
        ++i;
        return float((n - 0.5) / 30);
    });
}

// Types text into the count box key by key; letters beyond ASCII come as the
// text of a key the keyboard has no code for, as an input method gives them.
void typeCount(zorvik2::Form1 &form, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(form.Text1(), char(c.unicode()));
        else
            QTest::sendKeyEvent(
                    QTest::Click, form.Text1(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(form.Text1()->text(), text);
}

void enterCount(zorvik2::Form1 &form, const QString &text)
{
    typeCount(form, text);
    next(form);
}

int rightAnswer(qint16 n)
{
    return bank.RightAnswer(n);
}

int wrongAnswer(qint16 n)
{
    return bank.RightAnswer(n) % 4 + 1;
}

// Answers every question of the run the same way and shows the result.
enum class Answering { AllRight, AllWrong, NonePicked };
void answerRun(zorvik2::Form1 &form, int askCount, Answering answering)
{
    for (int s = 1; s <= askCount; ++s) {
        if (answering == Answering::AllRight)
            pick(form, rightAnswer(form.current()));
        else if (answering == Answering::AllWrong)
            pick(form, wrongAnswer(form.current()));
        next(form);
    }
}

QStringList controlNames(const std::vector<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets)
        names << widget->objectName();
    return names;
}

// The first and last text of a printed line: the question and its answer.
QString questionOf(const QLabel *line)
{
    return static_cast<const PrintedLine *>(line)->segments().front().text;
}

QString answerOf(const QLabel *line)
{
    return static_cast<const PrintedLine *>(line)->segments().back().text;
}

} // namespace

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
    void reviewListsWrongAnswersInBankOrder();
    void fullReviewFitsTheWindow();
    void reviewSurvivesARepaint();
    void reviewIsReadByAssistiveTechnology();
};

void TestZorvik2::startsAskingForTheCount()
{
    zorvik2::Form1 form(RandomGenerator::fromSeed(1));
    show(form);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QCOMPARE(form.windowTitle(), QStringLiteral("Тестирование"));
    QCOMPARE(form.Label(1)->text(), prompt);
    QCOMPARE(form.Command1()->text(), QStringLiteral("начать тестирование"));
    QVERIFY(form.Text1()->isVisible());
    QVERIFY(form.Text1()->text().isEmpty());
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!form.Option(k)->isVisible());
    QVERIFY(!form.Command2()->isVisible());
    for (int i = 2; i <= 4; ++i) {
        QVERIFY(form.Label(i)->isVisible());
        QVERIFY(form.Label(i)->text().isEmpty());
    }
    QVERIFY(form.Label(5)->isVisible());
    QVERIFY(!form.Label(5)->text().isEmpty());
    QCOMPARE(form.step(), 0);
    QCOMPARE(form.score(), 0);
    QCOMPARE(form.asked().countSet(), 0);
    QCOMPARE(form.wrong().countSet(), 0);
    QCOMPARE(form.TabIndex(form.Command1()), 0);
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
    QTest::newRow("just below five") << "4.9999999";
    QTest::newRow("2^16 + 7, which a 16-bit count would wrap to 7") << "65543";
    QTest::newRow("2^64 + 5, which a 64-bit count would wrap to 5") << "18446744073709551621";
    QTest::newRow("beyond double range") << "1e400";
}

void TestZorvik2::refusedCountOnlyEmptiesTheBox()
{
    QFETCH(QString, count);

    zorvik2::Form1 form(RandomGenerator::fromSeed(2));
    show(form);
    enterCount(form, count);

    QVERIFY(form.Text1()->isVisible());
    QVERIFY(form.Text1()->text().isEmpty());
    QCOMPARE(form.Label(1)->text(), prompt);
    QCOMPARE(form.Command1()->text(), QStringLiteral("начать тестирование"));
    QCOMPARE(form.step(), 0);
    QCOMPARE(form.asked().countSet(), 0);
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!form.Option(k)->isVisible());
    for (int i = 2; i <= 4; ++i)
        QVERIFY(form.Label(i)->text().isEmpty());

    // The user types again: the refusal left nothing behind.
    enterCount(form, QStringLiteral("5"));
    QCOMPARE(form.step(), 1);
    QVERIFY(!form.Text1()->isVisible());
}

void TestZorvik2::firstAcceptedCountShowsAQuestion()
{
    zorvik2::Form1 form(drawing({ 17 }));
    show(form);
    enterCount(form, QStringLiteral("5"));

    QCOMPARE(form.step(), 1);
    QCOMPARE(form.current(), 17);
    QCOMPARE(form.asked().countSet(), 1);
    QCOMPARE(form.asked()(17), 1);
    QCOMPARE(form.score(), 0);
    QCOMPARE(form.wrong().countSet(), 0);
    QCOMPARE(form.chosen(), 0);
    QCOMPARE(form.Label(1)->text(), bank.Questions(17));
    QCOMPARE(optionTexts(form, 4), answersOf(bank, 17));
    for (int k = 1; k <= 4; ++k)
        QVERIFY(form.Option(k)->isVisible());
    QCOMPARE(selectedOption(form), 0);
    QVERIFY(!form.Text1()->isVisible());
    QCOMPARE(form.Text1()->text(), QStringLiteral("5")); // kept, and read again on every click
    QCOMPARE(form.Command1()->text(), QStringLiteral("следующий вопрос"));
    QVERIFY(!form.Command2()->isVisible());
}

void TestZorvik2::runsTheChosenCount_data()
{
    // How each question is answered, in turn and repeated: R right, W wrong,
    // N no pick, S a wrong pick mended by the right one, C a right pick changed
    // to a wrong one.
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("askCount");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QString>("answers");

    QTest::newRow("five, every answer right") << "5" << 5 << quint64(11) << "R";
    QTest::newRow("five, right and wrong in turn") << "5" << 5 << quint64(12) << "RW";
    QTest::newRow("five, no pick at all") << "5" << 5 << quint64(13) << "N";
    QTest::newRow("thirty, every answer right") << "30" << 30 << quint64(14) << "R";
    QTest::newRow("thirty, every kind of answer") << "30" << 30 << quint64(15) << "RWNSC";
    QTest::newRow("seven and nine tenths") << "7.9" << 7 << quint64(16) << "SN";
    QTest::newRow("thirty and a half") << "30.5" << 30 << quint64(17) << "CR";
    QTest::newRow("a count followed by words") << "12 вопросов" << 12 << quint64(18) << "WR";
}

void TestZorvik2::runsTheChosenCount()
{
    QFETCH(QString, count);
    QFETCH(int, askCount);
    QFETCH(quint64, seed);
    QFETCH(QString, answers);

    zorvik2::Form1 form(RandomGenerator::fromSeed(seed));
    QSignalSpy ended(&form, &QuizWindow::ended);
    show(form);
    typeCount(form, count);
    QCOMPARE(form.Command1()->text(), QStringLiteral("начать тестирование"));
    next(form);
    QCOMPARE(form.askCount(), double(askCount));

    QSet<qint16> seen;
    int rightCount = 0;
    for (int s = 1; s <= askCount; ++s) {
        const qint16 n = form.current();
        QCOMPARE(form.step(), s);
        QVERIFY(n >= 1 && n <= 30);
        QVERIFY2(!seen.contains(n), "no question is asked twice in a run");
        seen.insert(n);
        QCOMPARE(form.asked().countSet(), s);
        QCOMPARE(form.asked()(n), 1);
        QCOMPARE(form.Label(1)->text(), bank.Questions(n));
        QCOMPARE(optionTexts(form, 4), answersOf(bank, n));
        QCOMPARE(selectedOption(form), 0);
        QCOMPARE(form.chosen(), 0);
        QCOMPARE(form.Command1()->text(),
                s < askCount ? QStringLiteral("следующий вопрос")
                             : QStringLiteral("вывести результат"));
        QCOMPARE(form.score() + form.wrong().countSet(), s - 1);

        const QChar kind = answers.at((s - 1) % answers.size());
        if (kind == u'R') {
            pick(form, rightAnswer(n));
        } else if (kind == u'W') {
            pick(form, wrongAnswer(n));
        } else if (kind == u'S') {
            pick(form, wrongAnswer(n));
            pick(form, rightAnswer(n));
        } else if (kind == u'C') {
            pick(form, rightAnswer(n));
            pick(form, wrongAnswer(n));
        }
        const bool right = kind == u'R' || kind == u'S';
        rightCount += right ? 1 : 0;
        next(form);
        QCOMPARE(form.wrong()(n), right ? 0 : 1);
    }

    QCOMPARE(form.step(), askCount + 1);
    QCOMPARE(seen.size(), askCount);
    QCOMPARE(resultLine(form),
            (QStringList { QStringLiteral("верных ответов"), QString::number(rightCount),
                    QStringLiteral("из"), QString::number(askCount) }));
    QCOMPARE(form.score() + form.wrong().countSet(), askCount);
    QCOMPARE(form.Command1()->text(), QStringLiteral("закончить"));
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!form.Option(k)->isVisible());
    const bool allRight = rightCount == askCount;
    QCOMPARE(form.Command2()->isVisible(), !allRight);
    QCOMPARE(form.TabIndex(form.Command1()), allRight ? 0 : 2);
    QCOMPARE(ended.count(), 0);
    QVERIFY(form.isVisible());

    next(form);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!form.isVisible());
}

void TestZorvik2::someWrongRevealsTheReviewButton()
{
    zorvik2::Form1 form(RandomGenerator::fromSeed(21));
    show(form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    enterCount(form, QStringLiteral("5"));
    pick(form, wrongAnswer(form.current()));
    next(form);
    answerRun(form, 4, Answering::AllRight);

    QCOMPARE(form.Label(2)->text(), QStringLiteral("4"));
    QVERIFY(form.Command1()->isVisible());
    QVERIFY(form.Command2()->isVisible());
    QCOMPARE(form.Command2()->text(), QStringLiteral("Сделать анализ ошибок"));
    QCOMPARE(form.Command1()->text(), QStringLiteral("закончить"));
    QCOMPARE(form.TabIndex(form.Command1()), 2);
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
    for (QWidget *w = form.Command2()->nextInFocusChain(); w != form.Command2();
            w = w->nextInFocusChain()) {
        if (w->parentWidget() == &form && !qobject_cast<QLabel *>(w)
                && !qobject_cast<OptionButton *>(w))
            chain.push_back(w);
    }
    QCOMPARE(controlNames(chain),
            (QStringList { QStringLiteral("Command1"), QStringLiteral("Text1") }));

    // On screen, only the two buttons take the focus.
    QCOMPARE(QApplication::focusWidget(), form.Command1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Command2());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Command1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Command2());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form.Command1());
}

void TestZorvik2::reviewListsWrongAnswersInBankOrder()
{
    zorvik2::Form1 form(drawing({ 17, 9, 3, 1, 25 }));
    QSignalSpy ended(&form, &QuizWindow::ended);
    show(form);
    enterCount(form, QStringLiteral("5"));

    QCOMPARE(form.current(), 17);
    pick(form, 3); // сердце: the right answer of question 6, a wrong one here
    next(form);
    QCOMPARE(form.current(), 9);
    pick(form, rightAnswer(9));
    next(form);
    QCOMPARE(form.current(), 3);
    next(form); // no pick
    QCOMPARE(form.current(), 1);
    pick(form, rightAnswer(1));
    next(form);
    QCOMPARE(form.current(), 25);
    pick(form, wrongAnswer(25));
    next(form);
    QCOMPARE(resultLine(form),
            (QStringList { QStringLiteral("верных ответов"), QStringLiteral("2"),
                    QStringLiteral("из"), QStringLiteral("5") }));

    QVERIFY(form.printedLines().empty());
    click(form.Command2());

    QCOMPARE(form.windowTitle(), reviewTitle);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(!form.Label(i)->isVisible());
    QVERIFY(!form.Command2()->isVisible());
    QVERIFY(form.Label(5)->isVisible());
    QVERIFY(form.Command1()->isVisible());
    QCOMPARE(form.Command1()->text(), QStringLiteral("закончить"));
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!form.Option(k)->isVisible());
    QVERIFY(!form.Text1()->isVisible());
    QCOMPARE(form.step(), 6);
    QCOMPARE(form.score(), 2);

    const std::vector<QLabel *> &lines = form.printedLines();
    QCOMPARE(lines.size(), std::size_t(3));
    const qint16 listed[] = { 3, 17, 25 };
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const qint16 n = listed[k];
        QCOMPARE(questionOf(lines[k]), bank.Questions(n));
        QCOMPARE(answerOf(lines[k]), bank.Answers(n, bank.RightAnswer(n)));
        QVERIFY(lines[k]->text().startsWith(bank.Questions(n)));
        QVERIFY(lines[k]->text().endsWith(bank.Answers(n, bank.RightAnswer(n))));
        QVERIFY(lines[k]->isVisible());
    }

    // Six empty lines first: the first listed line stands in the seventh
    // line's place, from the top of the client area.
    const int lineHeight = lines[1]->y() - lines[0]->y();
    QVERIFY(lineHeight >= lines[0]->fontMetrics().height());
    QCOMPARE(lines[2]->y() - lines[1]->y(), lineHeight);
    QCOMPARE(lines[0]->y(), 6 * lineHeight);
    QCOMPARE(lines[0]->x(), 0);

    next(form);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!form.isVisible());
}

void TestZorvik2::fullReviewFitsTheWindow()
{
    zorvik2::Form1 form(RandomGenerator::fromSeed(31));
    show(form);
    enterCount(form, QStringLiteral("30"));
    answerRun(form, 30, Answering::AllWrong);
    QCOMPARE(form.Label(2)->text(), QStringLiteral("0"));
    const int buttonTop = std::min(form.Command1()->y(), form.Command2()->y());
    click(form.Command2());

    const std::vector<QLabel *> &lines = form.printedLines();
    QCOMPARE(lines.size(), std::size_t(30));
    constexpr int margin = 4;
    int rightmost = 0;
    int bottom = 0;
    for (qint16 n = 1; n <= 30; ++n) {
        const auto *line = static_cast<const PrintedLine *>(lines[n - 1]);
        QCOMPARE(questionOf(line), bank.Questions(n));
        QCOMPARE(answerOf(line), bank.Answers(n, bank.RightAnswer(n)));

        // Measured with the font the line is drawn in.
        const QFontMetrics metrics(line->font());
        const auto &segments = line->segments();
        const PrintedLine::Segment &question = segments.front();
        const PrintedLine::Segment &answer = segments.back();
        const int questionEnd = question.x + metrics.horizontalAdvance(question.text);
        QVERIFY2(answer.x - questionEnd >= metrics.horizontalAdvance(u' '),
                qPrintable(QStringLiteral("question %1 runs into its answer").arg(n)));
        const int textRight = line->x()
                + std::max(answer.x + metrics.horizontalAdvance(answer.text),
                        answer.x + metrics.boundingRect(answer.text).right() + 1);
        const QRect textBox(
                line->x() + question.x, line->y(), textRight - question.x, metrics.height());
        QVERIFY2(textRight <= form.width() - margin,
                qPrintable(QStringLiteral("line %1 reaches %2 of %3")
                                   .arg(n)
                                   .arg(textRight)
                                   .arg(form.width())));
        QVERIFY2(textBox.bottom() < buttonTop,
                qPrintable(QStringLiteral("line %1 ends at %2, the buttons start at %3")
                                   .arg(n)
                                   .arg(textBox.bottom() + 1)
                                   .arg(buttonTop)));
        for (QWidget *control : form.controls()) {
            if (control->isVisible())
                QVERIFY2(!control->geometry().intersects(textBox),
                        qPrintable(QStringLiteral("line %1 is hidden behind %2")
                                           .arg(n)
                                           .arg(control->objectName())));
        }
        rightmost = std::max(rightmost, textRight);
        bottom = std::max(bottom, textBox.bottom() + 1);
    }
    qInfo("widest line reaches %d of %d; the last line ends at %d, the buttons start at %d",
            rightmost, form.width(), bottom, buttonTop);
}

void TestZorvik2::reviewSurvivesARepaint()
{
    zorvik2::Form1 form(drawing({ 5, 10, 15, 20, 29 }));
    show(form);
    enterCount(form, QStringLiteral("5"));
    answerRun(form, 5, Answering::NonePicked);
    click(form.Command2());

    QStringList printed;
    for (const QLabel *line : form.printedLines())
        printed << line->text();
    QCOMPARE(printed.size(), 5);

    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.repaint();

    const QList<PrintedLine *> children
            = form.findChildren<PrintedLine *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(children.size(), printed.size());
    QStringList shown;
    for (QLabel *line : form.printedLines()) {
        QVERIFY(children.contains(static_cast<PrintedLine *>(line)));
        QVERIFY(line->isVisible());
        shown << line->text();
    }
    QCOMPARE(shown, printed);
}

void TestZorvik2::reviewIsReadByAssistiveTechnology()
{
    zorvik2::Form1 form(drawing({ 30, 2, 20, 11, 6, 1, 29 }));
    show(form);
    enterCount(form, QStringLiteral("7"));
    answerRun(form, 7, Answering::AllWrong);
    click(form.Command2());

    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window);
    QStringList readOut;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (child && child->role() == QAccessible::StaticText && !child->state().invisible)
            readOut << child->text(QAccessible::Name);
    }

    // The printed lines, in bank order; then nothing but the foot caption.
    QStringList lines;
    for (const QString &text : readOut) {
        if (text != form.Label(5)->text())
            lines << text;
    }
    const qint16 listed[] = { 1, 2, 6, 11, 20, 29, 30 };
    QCOMPARE(lines.size(), qsizetype(std::size(listed)));
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const qint16 n = listed[k];
        QVERIFY2(lines[k].startsWith(bank.Questions(n))
                        && lines[k].endsWith(bank.Answers(n, bank.RightAnswer(n))),
                qPrintable(lines[k]));
    }
}

QTEST_MAIN(TestZorvik2)
#include "tst_zorvik2.moc"

#include "programs.h"
#include "quiztest.h"

#include <QStyleOptionButton>

using namespace quiztest;

// Every state of a control that a sighted pupil goes by, found in what the
// window really draws: the dot of the selected answer, where the keyboard focus
// is, a button held down, the count typed into the box, and nothing at all
// where a control is hidden. Each is read off a rendering of the whole window
// as a property of its pixels (a dot inside the indicator, a change around the
// control that takes the focus and nowhere else), never against a stored image.
class TestDrawnStates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void selectionIsDrawn_data();
    void selectionIsDrawn();
    void focusIsDrawn_data();
    void focusIsDrawn();
    void pressedButtonIsDrawn_data();
    void pressedButtonIsDrawn();
    void typedCountIsDrawn_data();
    void typedCountIsDrawn();
    void hiddenControlsDrawNothing_data();
    void hiddenControlsDrawNothing();
};

namespace {

// The radio indicator of an option button, in the window's pixels.
QRect indicatorOf(OptionButton *option)
{
    QStyleOptionButton styleOption;
    styleOption.initFrom(option);
    styleOption.text = option->text();
    const QRect indicator = option->style()->subElementRect(
            QStyle::SE_RadioButtonIndicator, &styleOption, option);
    return indicator.translated(option->pos());
}

// Whether the indicator of an option shows a dot: something is drawn in the
// middle of the ring, which is of one colour in an indicator without one.
bool dotted(const QImage &image, OptionButton *option)
{
    const QRect ring = indicatorOf(option);
    const QRect middle(ring.center() - QPoint(ring.width() / 4, ring.height() / 4),
            QSize(ring.width() / 2, ring.height() / 2));
    return !inkRect(image, middle).isEmpty();
}

// Inside the frame of a text box and the focus line within it, where its
// text and caret are drawn.
QRect insideOf(QLineEdit *box)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) + 2;
    return box->geometry().adjusted(frame, frame, -frame, -frame);
}

// A caret: a thin upright line, as tall as half a line of text at least.
bool caretDrawn(const QImage &image, QLineEdit *box)
{
    const QRect ink = inkRect(image, insideOf(box));
    return !ink.isEmpty() && ink.width() <= 3 && ink.height() >= box->fontMetrics().height() / 2;
}

// What a control shows when it is shown: every button, answer and text box
// draws something, a label only when it has a text.
bool showsSomething(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return !label->text().isEmpty();
    return true;
}

// Brings a window to a state by the user's own steps: "type 12" types into
// the count box, "next" clicks Command1, "pick 3" clicks an answer, "key Tab"
// presses a key where the focus is, "run W" answers every question left in
// the notation of quiztest::answer and shows the result, "review" clicks
// Command2; steps stand apart by commas. Returns whether every step could be
// taken.
[[nodiscard]] bool take(QuizWindow &window, const QString &steps, QString *why)
{
    static const QHash<QString, Qt::Key> keys { { QStringLiteral("Tab"), Qt::Key_Tab },
        { QStringLiteral("Backtab"), Qt::Key_Backtab }, { QStringLiteral("Down"), Qt::Key_Down },
        { QStringLiteral("Up"), Qt::Key_Up }, { QStringLiteral("Space"), Qt::Key_Space } };
    for (const QString &step : steps.split(u',', Qt::SkipEmptyParts)) {
        const QString verb = step.trimmed().section(u' ', 0, 0);
        const QString argument = step.trimmed().section(u' ', 1);
        if (verb == u"type") {
            click(window.Text1());
            QTest::keyClicks(window.Text1(), argument);
        } else if (verb == u"next") {
            next(window);
        } else if (verb == u"pick") {
            pick(window, argument.toInt());
        } else if (verb == u"key" && keys.contains(argument)) {
            QTest::keyClick(QApplication::focusWidget(), keys.value(argument));
        } else if (verb == u"run") {
            // Up to the result screen, and never past the longest run.
            const QString finish = testdata::sharedTexts().finishCaption;
            for (int i = 0; i < window.bank().size() && window.Command1()->text() != finish; ++i) {
                answer(window, argument);
                next(window);
            }
        } else if (verb == u"review") {
            click(window.Command2());
        } else {
            *why = step + QStringLiteral(": no such step");
            return false;
        }
    }
    return true;
}

// The window of a program, shown, active, and brought to a state.
[[nodiscard]] bool startAt(
        Program program, const QString &steps, std::unique_ptr<QuizWindow> *window, QString *why)
{
    *window = start(program, 7);
    if (!show(**window) || !QTest::qWaitForWindowActive(window->get())) {
        *why = QStringLiteral("the window does not come up");
        return false;
    }
    // The pointer rests on the foot caption, away from every control.
    QTest::mouseMove((*window)->Label(5), (*window)->Label(5)->rect().center());
    return take(**window, steps, why);
}

} // namespace

void TestDrawnStates::initTestCase()
{
    // The caret stays drawn while a box has the focus, instead of blinking.
    QApplication::setCursorFlashTime(0);
}

void TestDrawnStates::selectionIsDrawn_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("steps"); // the user's steps, separated by commas
    QTest::addColumn<int>("dotted"); // the answer whose indicator shows a dot; 0 for none

    QTest::newRow("zorvik, nothing picked yet") << Program::Zorvik << "" << 0;
    QTest::newRow("zorvik, the third answer clicked") << Program::Zorvik << "pick 3" << 3;
    QTest::newRow("zorvik, the pick moved from the fourth answer to the second")
            << Program::Zorvik << "pick 4, pick 2" << 2;
    QTest::newRow("zorvik, a pick carried to the next question is not shown")
            << Program::Zorvik << "pick 3, next" << 0;
    QTest::newRow("zorvik1, the fourth answer picked by the arrow keys")
            << Program::Zorvik1 << "key Tab, key Down, key Down, key Down" << 4;
    QTest::newRow("zorvik1, the first answer picked by Space")
            << Program::Zorvik1 << "key Tab, key Space" << 1;
    QTest::newRow("zorvik1, Up from the first answer goes round to the last")
            << Program::Zorvik1 << "key Tab, key Up" << 4;
    QTest::newRow("zorvik2, the first answer clicked")
            << Program::Zorvik2 << "type 5, next, pick 1" << 1;
    QTest::newRow("zorvik2, the next question shows no pick")
            << Program::Zorvik2 << "type 5, next, pick 2, next" << 0;
}

void TestDrawnStates::selectionIsDrawn()
{
    QFETCH(Program, program);
    QFETCH(QString, steps);
    QFETCH(int, dotted);
    std::unique_ptr<QuizWindow> window;
    QString why;
    QVERIFY2(startAt(program, steps, &window, &why), qPrintable(why));

    const QImage image = drawn(window.get());
    for (int k = 1; k <= window->optionCount(); ++k) {
        const bool expected = k == dotted;
        const QString fault = expected ? QStringLiteral("lacks") : QStringLiteral("shows");
        QVERIFY2(::dotted(image, window->Option(k)) == expected,
                qPrintable(QStringLiteral("answer %1 %2 a dot").arg(QString::number(k), fault)));
    }
}

void TestDrawnStates::focusIsDrawn_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("steps"); // the user's steps, separated by commas
    QTest::addColumn<QString>("key"); // the key that moves the focus
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    // Qt draws the focus once the keyboard has moved it: the first steps
    // bring it back to where the window opens with it.
    QTest::newRow("zorvik, Tab from Command1 to the first answer")
            << Program::Zorvik << "key Tab, key Backtab"
            << "Tab"
            << "Command1"
            << "Option1";
    QTest::newRow("zorvik, Tab from the answers back to Command1") << Program::Zorvik << "key Tab"
                                                                   << "Tab"
                                                                   << "Option1"
                                                                   << "Command1";
    QTest::newRow("zorvik1, Tab from a picked answer to Command1")
            << Program::Zorvik1 << "key Tab, key Down"
            << "Tab"
            << "Option2"
            << "Command1";
    QTest::newRow("zorvik2, Tab from Command1 into the count box")
            << Program::Zorvik2 << "key Tab, key Tab"
            << "Tab"
            << "Command1"
            << "Text1";
    QTest::newRow("zorvik2, Tab from the count box to Command1") << Program::Zorvik2 << "key Tab"
                                                                 << "Tab"
                                                                 << "Text1"
                                                                 << "Command1";
    QTest::newRow("zorvik2, Tab from a typed count to Command1")
            << Program::Zorvik2 << "key Tab, type 12"
            << "Tab"
            << "Text1"
            << "Command1";
    QTest::newRow("zorvik2, the result: Tab from Command1 to the review button")
            << Program::Zorvik2 << "type 5, next, run W, key Tab, key Tab"
            << "Tab"
            << "Command1"
            << "Command2";
    QTest::newRow("zorvik2, the result: Tab from the review button to Command1")
            << Program::Zorvik2 << "type 5, next, run W, key Tab"
            << "Tab"
            << "Command2"
            << "Command1";
}

void TestDrawnStates::focusIsDrawn()
{
    QFETCH(Program, program);
    QFETCH(QString, steps);
    QFETCH(QString, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    std::unique_ptr<QuizWindow> window;
    QString why;
    QVERIFY2(startAt(program, steps, &window, &why), qPrintable(why));
    QWidget *leaving = window->control(from);
    QWidget *coming = window->control(to);
    QCOMPARE(QApplication::focusWidget(), leaving);

    const QImage before = drawn(window.get());
    QVERIFY2(take(*window, QStringLiteral("key ") + key, &why), qPrintable(why));
    QCOMPARE(QApplication::focusWidget(), coming);
    const QImage after = drawn(window.get());

    // The focus is drawn around what the control shows: the change encloses
    // it, in the control that takes the focus and in the one that gives it up.
    for (auto [control, focused, unfocused] :
            { std::tuple { coming, after, before }, std::tuple { leaving, before, after } }) {
        const QString name = control->objectName();
        const QRect changed = changedRect(unfocused, focused, control->geometry());
        QVERIFY2(!changed.isEmpty(), qPrintable(name + QStringLiteral(": no focus drawn")));
        QRect shown = inkRect(unfocused, control->geometry().adjusted(3, 3, -3, -3));
        if (auto *option = qobject_cast<OptionButton *>(control))
            shown = inkRect(unfocused, option->textArea().translated(option->pos()));
        QVERIFY2(shown.isEmpty() || changed.contains(shown),
                qPrintable(name + QStringLiteral(": the focus does not go round what it shows")));
    }
    // Nothing else changes.
    const QRect changed = changedRect(before, after, window->rect());
    QVERIFY2((coming->geometry() | leaving->geometry()).contains(changed),
            qPrintable(QStringLiteral("drawn outside the two controls")));

    // A text box with the focus shows its caret, and only then.
    if (auto *box = qobject_cast<QLineEdit *>(coming); box && box->text().isEmpty()) {
        QVERIFY2(caretDrawn(after, box), "no caret in the box with the focus");
        QVERIFY2(!caretDrawn(before, box), "a caret in the box without the focus");
    }
    if (auto *box = qobject_cast<QLineEdit *>(leaving); box && box->text().isEmpty()) {
        QVERIFY2(caretDrawn(before, box), "no caret in the box with the focus");
        QVERIFY2(!caretDrawn(after, box), "a caret in the box without the focus");
    }
}

void TestDrawnStates::pressedButtonIsDrawn_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("how");

    QTest::newRow("Command1 held down by the mouse") << "Command1"
                                                     << "mouse";
    QTest::newRow("Command1 held down by Space") << "Command1"
                                                 << "Space";
    QTest::newRow("Command2 held down by the mouse") << "Command2"
                                                     << "mouse";
    QTest::newRow("an answer held down by the mouse") << "Option2"
                                                      << "mouse";
    QTest::newRow("an answer held down by Space") << "Option3"
                                                  << "Space";
}

void TestDrawnStates::pressedButtonIsDrawn()
{
    QFETCH(QString, control);
    QFETCH(QString, how);
    // A window of no program: holding a button down and letting it go away
    // from the button clicks nothing.
    auto window = designTime(Program::Zorvik2);
    QVERIFY(show(*window));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (QWidget *widget : window->controls())
        widget->show();
    auto *button = qobject_cast<QAbstractButton *>(window->control(control));
    QVERIFY(button);

    // The pointer over the button, or the focus on it, before it goes down.
    if (how == u"mouse")
        QTest::mouseMove(button, button->rect().center());
    else
        button->setFocus(Qt::OtherFocusReason);
    QVERIFY(how != u"mouse" || QTest::qWaitFor([&] { return button->underMouse(); }));
    const QImage before = drawn(window.get());
    if (how == u"mouse")
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    else
        QTest::keyPress(button, Qt::Key_Space);
    QVERIFY(button->isDown());
    const QImage after = drawn(window.get());
    const QRect changed = changedRect(before, after, window->rect());
    if (how == u"mouse")
        QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    else
        button->setDown(false);

    QVERIFY2(!changed.isEmpty(), "the button looks the same held down");
    // An answer goes down in its indicator, a command button as a whole.
    const QRect where = qobject_cast<OptionButton *>(button)
            ? indicatorOf(static_cast<OptionButton *>(button))
            : button->geometry();
    QVERIFY2(where.contains(changed), "drawn outside the button");
    if (!qobject_cast<OptionButton *>(button))
        QVERIFY2(changed.width() > where.width() / 2 && changed.height() > where.height() / 2,
                "only part of the button goes down");
}

void TestDrawnStates::typedCountIsDrawn_data()
{
    QTest::addColumn<QString>("count");

    QTest::newRow("five") << "5";
    QTest::newRow("thirty") << "30";
    QTest::newRow("seven and nine tenths") << "7,9";
    QTest::newRow("minus seven") << "-7";
    QTest::newRow("an empty box") << "";
}

void TestDrawnStates::typedCountIsDrawn()
{
    QFETCH(QString, count);
    std::unique_ptr<QuizWindow> window;
    QString why;
    QVERIFY2(startAt(Program::Zorvik2, QStringLiteral("key Tab"), &window, &why), qPrintable(why));
    QLineEdit *box = window->Text1();
    QTest::keyClicks(box, count);
    // With the focus gone, the caret is gone: what is left is the count.
    QVERIFY2(take(*window, QStringLiteral("key Tab"), &why), qPrintable(why));
    QVERIFY(!box->hasFocus());

    const QRect ink = inkRect(drawn(window.get()), insideOf(box));
    if (count.isEmpty()) {
        QVERIFY2(ink.isEmpty(), "an empty box shows something");
        return;
    }
    const int advance = box->fontMetrics().horizontalAdvance(count);
    QVERIFY2(!ink.isEmpty(), "the count is not drawn");
    const QString widths
            = QStringLiteral("%1 px drawn of a count %2 px wide").arg(ink.width()).arg(advance);
    QVERIFY2(std::abs(ink.width() - advance) <= 3, qPrintable(widths));
    QVERIFY2(ink.left() - insideOf(box).left() <= 4, "the count does not start at the left");
}

void TestDrawnStates::hiddenControlsDrawNothing_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("steps"); // the user's steps, separated by commas
    QTest::addColumn<QString>("hidden"); // the hidden controls to look at, by name

    const QString fourAnswers = QStringLiteral("Option1 Option2 Option3 Option4");
    QTest::newRow("zorvik2 waiting for the count: the answers and the review button")
            << Program::Zorvik2 << "" << fourAnswers + u" Command2";
    QTest::newRow("zorvik2 asking: the count box and the review button")
            << Program::Zorvik2 << "type 5, next"
            << "Text1 Command2";
    QTest::newRow("zorvik, the result: the answers")
            << Program::Zorvik << "run R" << fourAnswers + u" Option5";
    QTest::newRow("zorvik1, the result: the answers") << Program::Zorvik1 << "run W" << fourAnswers;
    QTest::newRow("zorvik2, the result with a wrong answer: the answers and the count box")
            << Program::Zorvik2 << "type 5, next, run W" << fourAnswers + u" Text1";
    QTest::newRow("zorvik2, the result with every answer right: the review button too")
            << Program::Zorvik2 << "type 5, next, run R" << fourAnswers + u" Text1 Command2";
    QTest::newRow("zorvik2, the review: the result line and the review button")
            << Program::Zorvik2 << "type 5, next, run W, review"
            << "Label1 Label2 Label3 Label4 Command2";
}

void TestDrawnStates::hiddenControlsDrawNothing()
{
    QFETCH(Program, program);
    QFETCH(QString, steps);
    QFETCH(QString, hidden);
    std::unique_ptr<QuizWindow> window;
    QString why;
    QVERIFY2(startAt(program, steps, &window, &why), qPrintable(why));

    const QStringList names = hidden.split(u' ', Qt::SkipEmptyParts);
    for (const QString &name : names)
        QVERIFY2(window->control(name), qPrintable(name));
    const QImage image = drawn(window.get());
    for (QWidget *control : window->controls()) {
        const QString name = control->objectName();
        const QRect ink = inkRect(image, control->geometry());
        if (names.contains(name))
            QVERIFY2(ink.isEmpty(), qPrintable(name + QStringLiteral(" is hidden but drawn")));
        else if (control->isVisible() && showsSomething(control))
            QVERIFY2(!ink.isEmpty(), qPrintable(name + QStringLiteral(" is shown but not drawn")));
    }
}

QTEST_MAIN(TestDrawnStates)
#include "tst_drawnstates.moc"

/*
 * Drives the quiz programs' windows by mouse, keys and accessible actions, and checks layout,
 * focus, tab order, selection and drawing, partly against tables from the test data. A window
 * comes as designed from designTime, running from start, or as a form built directly where a test
 * needs its own seed or drawing. The helpers at the top reduce a control to its kind, text or
 * action interface. Data functions supply the rows for the test of the same name, and each test
 * builds its own window, so nothing carries over between them. Tests that ask the application for
 * its focus widget first wait for the window to be active.
 */
#include "programs.h"
#include "quiztest.h"
#include "testdata.h"

#include <QAccessible>
#include <QSignalSpy>

using namespace quiztest;

namespace {

// Takes the order of controls() for the tab order; tabIndexMoves checks that the control at place
// i also reports tabIndex i.
QStringList tabOrderNames(const QuizWindow &window)
{
    return controlNames(window.controls());
}

// Gives the word the window tables use for a control's class. Any other widget gives a null
// string, which matches none of those words.
QString kindOf(const QWidget *control)
{
    if (qobject_cast<const OptionButton *>(control))
        return QStringLiteral("option");
    if (qobject_cast<const CommandButton *>(control))
        return QStringLiteral("command");
    if (qobject_cast<const QLineEdit *>(control))
        return QStringLiteral("textbox");
    if (qobject_cast<const QLabel *>(control))
        return QStringLiteral("label");
    return QString();
}

QString textOf(const QWidget *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    // Whatever is neither a button nor a line edit is taken for a label without a check, so the
    // kind must be settled first; designMatchesTheWindowTables compares kindOf before it calls
    // this.
    return static_cast<const QLabel *>(control)->text();
}

// Null in two cases: the widget has no accessible interface, or that interface offers no actions.
QAccessibleActionInterface *actionsOf(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->actionInterface() : nullptr;
}

} // namespace

// The private slots are the tests. QTest runs them in the order they are declared, and calls the
// function ending in _data first to fill the rows for its test.
class TestQuizWindow : public QObject
{
    Q_OBJECT

public:
    // The ways to pick an answer: a click, a key on the option button that has the focus, or the
    // accessible action. Q_ENUM gives the values names in the meta-object.
    enum class Route { Mouse, Space, ArrowDown, ArrowUp, Toggle };
    Q_ENUM(Route)

private slots:
    void designMatchesTheWindowTables_data() { addProgramRows(); }
    void designMatchesTheWindowTables();
    void controlsStandAtTheirPixels_data();
    void controlsStandAtTheirPixels();
    void focusStartsOnTheMainButton_data() { addProgramRows(); }
    void focusStartsOnTheMainButton();

    void commandButtonClicks_data();
    void commandButtonClicks();
    void heldKeyClicksOnce_data();
    void heldKeyClicksOnce();
    void optionSelectedByEveryRouteIsOneClick_data();
    void optionSelectedByEveryRouteIsOneClick();
    void arrowKeyPicksBeforeItMovesTheFocus_data();
    void arrowKeyPicksBeforeItMovesTheFocus();
    void optionButtonsFormOneGroup();
    void optionSelectedAnywhereInItsBox_data();
    void optionSelectedAnywhereInItsBox();
    void clearValueDeselectsSilently();
    void tabEntersANewQuestionAtItsFirstAnswer();

    void tabIndexMoves_data();
    void tabIndexMoves();
    void tabSkipsHiddenControls();
    void hiddenControlKeepsNoFocusInAnInactiveWindow();

    void controlsAreExposedToAssistiveTechnology();
    void optionDrawsItsText();
};

// Goes through the table row by row and looks each control up by name, so a control the window
// lacks fails with its name before anything is read from it.
void TestQuizWindow::designMatchesTheWindowTables()
{
    QFETCH(Program, program);
    const testdata::Window expected = testdata::window(nameOf(program));
    auto window = designTime(program);
    QVERIFY(show(*window));

    QCOMPARE(window->windowTitle(), expected.caption);
    // The tables are in twips, 1440 to the inch, so at 96 dpi a pixel is 15 twips. The window's
    // size must match exactly, without the tolerance the controls get below.
    QCOMPARE(window->size() * 15, QSize(expected.width, expected.height));
    QCOMPARE(window->minimumSize(), window->maximumSize()); // a fixed layout
    for (int size : { ZORVIK_WINDOW_ICON_SIZES })
        QVERIFY(window->windowIcon().availableSizes().contains(QSize(size, size)));

    QStringList names;
    for (const testdata::Control &row : expected.controls) {
        names << row.name;
        QWidget *control = window->control(row.name);
        QVERIFY2(control, qPrintable(row.name));
        QCOMPARE(kindOf(control), row.kind);
        // Each edge within half a pixel (7.5 twips) of the design.
        const QRect box = control->geometry();
        const int designed[] = { row.left, row.top, row.width, row.height };
        const int placed[] = { box.left(), box.top(), box.width(), box.height() };
        // In whole twips, 7 is the largest difference below half a pixel. A height of 500 twips
        // placed as 33 pixels is 495, off by 5, and passes; 34 pixels would be 510, off by 10, and
        // fail.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::abs(placed[i] * 15 - designed[i]) <= 7, qPrintable(row.name));
        // A child counts as visible only while its window is shown, so this depends on the show()
        // before the loop.
        QCOMPARE(control->isVisible(), row.shown);
        QCOMPARE(window->tabIndex(control), row.tabIndex);
        QCOMPARE(textOf(control), row.text);
    }
    // The loop finds controls by name and would not notice one that the table lacks. Comparing the
    // full lists catches that, and a wrong order too.
    QCOMPARE(tabOrderNames(*window), names);
}

// Fixes a few boxes to the exact pixel, where designMatchesTheWindowTables accepts anything within
// half a pixel.
void TestQuizWindow::controlsStandAtTheirPixels_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("box"); // pixels at 96 dpi

    QTest::newRow("zorvik's Command1") << Program::Zorvik << "Command1" << QRect(304, 304, 169, 33);
    // 500 twips are 33⅓ pixels.
    QTest::newRow("zorvik's Option5, 500 twips high")
            << Program::Zorvik << "Option5" << QRect(24, 256, 169, 33);
    QTest::newRow("zorvik1's Label5") << Program::Zorvik1 << "Label5" << QRect(160, 320, 121, 17);
    QTest::newRow("zorvik2's Label3, a pixel above Label2")
            << Program::Zorvik2 << "Label3" << QRect(392, 16, 25, 25);
    QTest::newRow("zorvik2's Text1") << Program::Zorvik2 << "Text1" << QRect(200, 64, 57, 33);
}

void TestQuizWindow::controlsStandAtTheirPixels()
{
    QFETCH(Program, program);
    QFETCH(QString, control);
    QFETCH(QRect, box);
    auto window = designTime(program);
    // Read without showing the window, so the controls must already be in place when designTime
    // returns.
    QCOMPARE(window->control(control)->geometry(), box);
}

void TestQuizWindow::focusStartsOnTheMainButton()
{
    QFETCH(Program, program);
    auto window = start(program);
    QVERIFY(show(*window));
    // The application has no focus widget in this window until the window system makes it active;
    // asked too early, focusWidget() could be null.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QCOMPARE(QApplication::focusWidget(), window->Command1());
}

void TestQuizWindow::commandButtonClicks_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // A real keypad key always carries the keypad modifier.
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    // Key 0 marks the row without a key, which sends commandButtonClicks through the accessible
    // action instead.
    QTest::newRow("the accessible Press action") << 0 << 0;
}

// One activation by the row's route must give exactly one clicked signal, and a further click a
// second one, so the first has not left the button stuck.
void TestQuizWindow::commandButtonClicks()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto window = designTime(Program::Zorvik);
    QVERIFY(show(*window));
    QSignalSpy clicked(window->Command1(), &QAbstractButton::clicked);

    window->Command1()->setFocus();
    if (key) {
        QTest::keyClick(window->Command1(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        QAccessibleActionInterface *actions = actionsOf(window->Command1());
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    // The accessible press may take effect only after doAction returns. The count is looked at
    // first because wait() looks for a new signal and would time out if the click had already
    // come.
    QVERIFY(clicked.count() == 1 || clicked.wait());
    QCOMPARE(clicked.count(), 1);

    click(window->Command1());
    QCOMPARE(clicked.count(), 2);
}

void TestQuizWindow::heldKeyClicksOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("releases"); // X11 repeats release and press; Windows the press alone
    QTest::newRow("Enter held, as X11 repeats it")
            << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("Enter held, as Windows repeats it")
            << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("Enter on the keypad held")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
    QTest::newRow("Space held, as X11 repeats it")
            << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("Space held, as Windows repeats it")
            << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
}

void TestQuizWindow::heldKeyClicksOnce()
{
    // A key held down comes as one press, then presses again and again as the
    // keyboard repeats it, then one release: that is one click, one question on.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, releases);
    zorvik::Form1 form;
    QVERIFY(show(form));
    QSignalSpy clicked(form.Command1(), &QAbstractButton::clicked);
    form.Command1()->setFocus();

    // QTest::keyClick cannot mark an event as a repeat, so the events are built by hand and sent
    // straight to the button.
    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
        QApplication::sendEvent(form.Command1(), &event);
    };
    send(QEvent::KeyPress, false);
    // With releases the button gets 14 events: the press, six pairs of release and press, and the
    // last release. Without them it gets 8. In both cases only the first and the last are not
    // marked as repeats.
    for (int repeat = 0; repeat < 6; ++repeat) {
        if (releases)
            send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);

    QCOMPARE(clicked.count(), 1);
    // current() counts questions from 1 and the bank from 0, so question 2 is entry 1 below. A
    // click for each repeat would have gone further.
    QCOMPARE(form.current(), 2);
    QCOMPARE(form.Label(1)->text(), testdata::bank(QStringLiteral("zorvik"))[1].text);
}

void TestQuizWindow::optionSelectedByEveryRouteIsOneClick_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("from"); // the option button with the focus; 0 for none
    QTest::addColumn<int>("selected");

    QTest::newRow("a mouse click") << Route::Mouse << 0 << 3;
    QTest::newRow("Space on the focused answer") << Route::Space << 3 << 3;
    QTest::newRow("Down from the first answer, none selected") << Route::ArrowDown << 1 << 2;
    // The five answers form a ring: Down from 5 comes to 1, and Up from 1 comes to 5.
    QTest::newRow("Down from the last answer goes round") << Route::ArrowDown << 5 << 1;
    QTest::newRow("Up from the first answer goes round") << Route::ArrowUp << 1 << 5;
    QTest::newRow("the accessible Toggle action") << Route::Toggle << 0 << 3;
}

// Whichever way an answer is picked, the result must be the same: one selected signal, one checked
// button, and the form's chosen() in step with it.
void TestQuizWindow::optionSelectedByEveryRouteIsOneClick()
{
    QFETCH(Route, route);
    QFETCH(int, from);
    QFETCH(int, selected);
    zorvik::Form1 form;
    QVERIFY(show(form));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Watches the button that should end up selected, which in the arrow rows is not the one the
    // key is sent to.
    QSignalSpy clicked(form.Option(selected), &OptionButton::selected);
    if (from)
        form.Option(from)->setFocus();

    switch (route) {
    case Route::Mouse:
        pick(form, selected);
        break;
    case Route::Space:
        QTest::keyClick(form.Option(from), Qt::Key_Space);
        break;
    case Route::ArrowDown:
        QTest::keyClick(form.Option(from), Qt::Key_Down);
        break;
    case Route::ArrowUp:
        QTest::keyClick(form.Option(from), Qt::Key_Up);
        break;
    case Route::Toggle: {
        QAccessibleActionInterface *actions = actionsOf(form.Option(selected));
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }

    QCOMPARE(clicked.count(), 1);
    QCOMPARE(selectedOption(form), selected);
    QCOMPARE(form.chosen(), selected);
    // Only rows that begin with the focus on an answer say where it must end: on the selected one,
    // so an arrow key has to take it along.
    if (from)
        QCOMPARE(QApplication::focusWidget(), form.Option(selected));

    // Scored as a pick: the right answer to question 1 is answer 1.
    if (selected == 1) {
        // Reached by a single row, Down from 5 round to 1. The score is read after moving on to
        // the next question.
        next(form);
        QCOMPARE(form.score(), 1);
    }
}

void TestQuizWindow::arrowKeyPicksBeforeItMovesTheFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("Down from the first answer, none selected") << int(Qt::Key_Down) << 1 << 2;
    QTest::newRow("Right from the third answer, the third selected")
            << int(Qt::Key_Right) << 3 << 4;
    QTest::newRow("Up from the first answer goes round") << int(Qt::Key_Up) << 1 << 5;
}

void TestQuizWindow::arrowKeyPicksBeforeItMovesTheFocus()
{
    // A screen reader reads the answer's state when the focus comes to it:
    // by then it must already be the one picked, and the one before not.
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    zorvik::Form1 form;
    QVERIFY(show(form));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // One row starts from a picked answer: there Right must deselect 3 as well as select 4 before
    // the focus moves. The other rows start with nothing selected.
    if (from == 3)
        pick(form, 3);
    form.Option(from)->setFocus();

    // Records the state at the moment the focus arrives. Checks made after keyClick returns would
    // see only the end result, which is the same whichever step came first.
    struct AtFocus : QObject {
        // Tells a focus that never arrived from one that arrived at an unchecked answer; both
        // would leave checked false.
        bool came = false;
        bool checked = false;
        bool accessibleChecked = false;
        bool othersChecked = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::FocusIn) {
                // The cast needs no check because the filter is installed on a single object, the
                // option button at place to.
                auto *option = static_cast<OptionButton *>(watched);
                came = true;
                checked = option->isChecked();
                accessibleChecked = QAccessible::queryAccessibleInterface(option)->state().checked;
                // Qt treats auto-exclusive buttons with the same parent as one group, so the other
                // answers are looked for under the parent.
                const auto group = option->parentWidget()->findChildren<OptionButton *>();
                othersChecked = std::any_of(group.begin(), group.end(),
                        [option](auto *b) { return b != option && b->isChecked(); });
            }
            // False lets the event go on, so the option button still handles its focus as usual.
            return false;
        }
    } atFocus;
    // atFocus is declared after form and so destroyed before it. Qt drops a filter that is
    // destroyed, so the closing form sends it nothing.
    form.Option(to)->installEventFilter(&atFocus);

    QTest::keyClick(form.Option(from), Qt::Key(key));
    QVERIFY(atFocus.came);
    QVERIFY(atFocus.checked);
    QVERIFY(atFocus.accessibleChecked);
    QVERIFY(!atFocus.othersChecked);
    QCOMPARE(QApplication::focusWidget(), form.Option(to));
    QCOMPARE(form.chosen(), to);
}

// Picks 4, then 2, then 2 again, and counts the signals of both buttons over the whole run, so a
// stray one from the button losing its selection would show.
void TestQuizWindow::optionButtonsFormOneGroup()
{
    auto window = designTime(Program::Zorvik);
    QVERIFY(show(*window));
    QSignalSpy clicked2(window->Option(2), &OptionButton::selected);
    QSignalSpy clicked4(window->Option(4), &OptionButton::selected);

    click(window->Option(4));
    QCOMPARE(selectedOption(*window), 4);
    click(window->Option(2));
    QCOMPARE(selectedOption(*window), 2);
    QCOMPARE(clicked2.count(), 1);
    QCOMPARE(clicked4.count(), 1); // its own click only, none on being deselected

    click(window->Option(2)); // already selected: nothing new
    QCOMPARE(clicked2.count(), 1);
}

void TestQuizWindow::optionSelectedAnywhereInItsBox_data()
{
    QTest::addColumn<QPoint>("place");
    // The box is 169 × 33 pixels; the text ends far to the left of its right edge.
    QTest::newRow("on the indicator") << QPoint(8, 16);
    QTest::newRow("right edge of the box") << QPoint(167, 16);
    // Coordinates count from 0, so the last pixel of a box of 169 × 33 is (168, 32).
    QTest::newRow("bottom-right corner") << QPoint(168, 32);
    QTest::newRow("top-left corner") << QPoint(0, 0);
}

// A click at any of the row's points must pick the answer, not just one on the indicator or the
// text. The point is in the button's own coordinates.
void TestQuizWindow::optionSelectedAnywhereInItsBox()
{
    QFETCH(QPoint, place);
    auto window = start(Program::Zorvik);
    QVERIFY(show(*window));
    QSignalSpy clicked(window->Option(3), &OptionButton::selected);

    QTest::mouseClick(window->Option(3), Qt::LeftButton, Qt::NoModifier, place);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(selectedOption(*window), 3);
    QCOMPARE(window->chosen(), 3);
}

void TestQuizWindow::clearValueDeselectsSilently()
{
    auto window = designTime(Program::Zorvik1);
    QVERIFY(show(*window));
    click(window->Option(1));
    // Both spies are made after the click, so the signals of that first pick are not in their
    // counts.
    QSignalSpy clicked(window->Option(1), &OptionButton::selected);
    QSignalSpy toggled(window->Option(1), &QAbstractButton::toggled);

    window->Option(1)->clearValue();
    QCOMPARE(selectedOption(*window), 0);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(clicked.count(), 0);
    // Qt does not let the checked button of an auto-exclusive group be unchecked, yet clearValue
    // leaves none checked. The property must be on afterwards, or later picks would no longer
    // deselect each other.
    QVERIFY(window->Option(1)->autoExclusive());

    // The group still works afterwards.
    click(window->Option(2));
    // The second pick is the real check: it must uncheck answer 2, which a button outside the
    // group would not do.
    click(window->Option(3));
    QCOMPARE(selectedOption(*window), 3);
    QVERIFY(!window->Option(2)->isChecked());
}

void TestQuizWindow::tabEntersANewQuestionAtItsFirstAnswer()
{
    // The fourth answer picked by keys, then the next question: Tab from the
    // main button comes to its first answer, not to where the pick was.
    zorvik1::Form1 form(RandomGenerator::fromSeed(4));
    QVERIFY(show(form));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The second round begins on the question reached by the first, with answer 4 picked last.
    // That is where a Tab returning to the old place would show.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(QApplication::focusWidget(), form.Command1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Option(1));
        // Coming to an answer by Tab gives it the focus but does not pick it.
        QCOMPARE(selectedOption(form), 0);
        // Three Downs lead from answer 1 to 4. Each goes to whichever button has the focus by
        // then, since the focus moves with the pick.
        for (int k = 2; k <= 4; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(selectedOption(form), 4);
        QCOMPARE(form.chosen(), 4);
        // One Tab leaves the whole group, not just the fourth answer, and comes round to the main
        // button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Command1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // step() is 2 after round 0 and 3 after round 1, so Return moved on by one question each
        // time.
        QCOMPARE(form.step(), round + 2);
    }
}

void TestQuizWindow::tabIndexMoves_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("order");

    const QStringList designed = tabOrderNames(*designTime(Program::Zorvik2));
    QStringList back = designed;
    // Takes the first name out and puts it in at place 2: A B C D becomes B C A D.
    back.move(0, 2);
    QTest::newRow("Command1 back to place 2") << "Command1" << 2 << back;
    QStringList forward = designed;
    // The other direction: the name at place 11 comes first, and those at places 0 to 10 each move
    // back by one.
    forward.move(11, 0);
    QTest::newRow("Label5 forward to place 0") << "Label5" << 0 << forward;
    // Text1 already stands at place 10, so this move must leave the order as it was.
    QTest::newRow("to its own place") << "Text1" << 10 << designed;
}

void TestQuizWindow::tabIndexMoves()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QStringList, order);
    auto window = designTime(Program::Zorvik2);

    window->setTabIndex(window->control(control), index);
    QCOMPARE(tabOrderNames(*window), order);
    // Beyond the order itself, the indexes must run from 0 without a gap or a duplicate, for the
    // controls that were not moved as well.
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(window->tabIndex(window->control(order[i])), i);
}

void TestQuizWindow::tabSkipsHiddenControls()
{
    // In zorvik2's design only Command1 and Text1 are shown and take the focus;
    // moving an option button to the front must change which one Tab reaches.
    auto window = designTime(Program::Zorvik2);
    QVERIFY(show(*window));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), window->Command1());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Text1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Command1());

    window->Option(1)->show();
    // At place 0 the option button stands before Command1, so the ring is Option(1), Command1,
    // Text1. From Command1, Tab therefore reaches Text1, then goes round to Option(1), then back
    // to Command1.
    window->setTabIndex(window->Option(1), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Text1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Option(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Command1());
}

void TestQuizWindow::hiddenControlKeepsNoFocusInAnInactiveWindow()
{
    // Keys that reach a window that is not the active one go to its focus
    // widget: that must never be a hidden control.
    zorvik2::Form1 form(drawing({ 1, 2, 3, 4, 5 }, 30));
    QSignalSpy ended(&form, &QuizWindow::ended);
    QWidget other;
    QVERIFY(show(form));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    click(form.Text1());
    QTest::keyClicks(form.Text1(), QStringLiteral("5"));

    // A second window takes the activation. From here on the form's own focusWidget() is asked,
    // which each window remembers while inactive.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(form.focusWidget(), form.Text1());

    // The count accepted through assistive technology: Text1 hides, and what
    // is typed next changes nothing.
    actionsOf(form.Command1())->doAction(QAccessibleActionInterface::pressAction());
    // The press may take effect only after doAction returns, so the step is polled instead of read
    // at once.
    QVERIFY(QTest::qWaitFor([&] { return form.step() == 1; }));
    // isVisibleTo asks whether the control is hidden within the form, whatever the state of the
    // form itself.
    QVERIFY(form.focusWidget() && form.focusWidget()->isVisibleTo(&form));
    QCOMPARE(form.focusWidget(), form.Command1());
    // Sent to the window, not to a widget, so the key goes where the form's focus is. Had Text1
    // kept it, the text would now read 59.
    QTest::keyClick(form.windowHandle(), Qt::Key_9);
    QCOMPARE(form.Text1()->text(), QStringLiteral("5"));
    // The count typed was 5, so five Returns on the main button lead through steps 1 to 5 to the
    // result.
    for (int s = 1; s <= 5; ++s)
        QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    QCOMPARE(form.Label(1)->text(), testdata::sharedTexts().resultWords);
    QVERIFY(form.Command2()->isVisible());

    // The review from the keyboard: it hides Command2, and the next Return
    // ends the program instead of printing the review again.
    form.Command2()->setFocus();
    QCOMPARE(form.focusWidget(), form.Command2());
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    QCOMPARE(form.printedLines().size(), std::size_t(5));
    // Command2 had the focus when it was hidden; the focus must pass to Command1, or the next
    // Return would reach the wrong control.
    QCOMPARE(form.focusWidget(), form.Command1());
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(form.printedLines().size(), std::size_t(5));
}

void TestQuizWindow::controlsAreExposedToAssistiveTechnology()
{
    auto window = start(Program::Zorvik);
    QVERIFY(show(*window));

    // Within this test the name means the accessible name and hides the nameOf used on a Program
    // above. A widget without an interface gives an empty name, which fails the comparisons with
    // real texts.
    const auto nameOf = [](QObject *object) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    const auto roleOf
            = [](QObject *object) { return QAccessible::queryAccessibleInterface(object)->role(); };
    const QString zorvik = QStringLiteral("zorvik");
    const QList<testdata::Question> bank = testdata::bank(zorvik);
    QCOMPARE(roleOf(window.get()), QAccessible::Window); // a frame, with the title as its name
    QCOMPARE(nameOf(window.get()), testdata::window(zorvik).caption);
    QCOMPARE(nameOf(window->Command1()), testdata::designText(zorvik, QStringLiteral("Command1")));
    QCOMPARE(roleOf(window->Command1()), QAccessible::PushButton);
    // Options and labels count from 1, the bank and its answers from 0, so the first question's
    // first answer is bank[0].answers[0].
    QCOMPARE(nameOf(window->Option(1)), bank[0].answers[0]);
    QCOMPARE(roleOf(window->Option(1)), QAccessible::RadioButton);
    QCOMPARE(nameOf(window->Label(1)), bank[0].text);
    QCOMPARE(roleOf(window->Label(1)), QAccessible::StaticText);

    // A new text is what is read next.
    next(*window);
    // Asked again after the move to question 2, so a name kept from the first question would show
    // here.
    QCOMPARE(nameOf(window->Option(1)), bank[1].answers[0]);
}

// Draws each answer and finds the painted pixels within its text area. They are checked from both
// sides: not outside the box the button reports for its text, and not well short of its ends, as
// cut-off text would be.
void TestQuizWindow::optionDrawsItsText()
{
    auto window = start(Program::Zorvik);
    QVERIFY(show(*window));
    for (int k = 1; k <= 5; ++k) {
        OptionButton *option = window->Option(k);
        const QImage image = drawn(option);
        const QRect ink = inkRect(image, option->textArea());
        QVERIFY2(!ink.isEmpty(), qPrintable(option->text()));
        // The box is widened by one pixel on each side, since smoothed glyph edges can spill
        // slightly over the measured text.
        QVERIFY2(option->textBoundingRect().adjusted(-1, -1, 1, 1).contains(ink),
                qPrintable(option->text()));
        // The whole text: ink reaches within a pixel or two of each end.
        QVERIFY(ink.left() - option->textBoundingRect().left() <= 2);
        // QRect::right() is the last column inside the rectangle, for both rectangles alike, so
        // the difference is the number of unpainted columns at that end.
        QVERIFY(option->textBoundingRect().right() - ink.right() <= 2);
    }
}

QTEST_MAIN(TestQuizWindow)
#include "tst_quizwindow.moc"

#include "quiztest.h"
#include "quizwindow/windowdesigns.h"
#include "zorvik/form1.h"
#include "zorvik/questionbank.h"
#include "zorvik1/form1.h"
#include "zorvik1/questionbank.h"
#include "zorvik2/form1.h"
#include "zorvik2/questionbank.h"

#include <QAccessible>
#include <QSignalSpy>

#include <memory>

using namespace quiztest;

namespace {

enum class Program { Zorvik, Zorvik1, Zorvik2 };

const WindowDesign &designOf(Program program)
{
    switch (program) {
    case Program::Zorvik:
        return zorvikWindow;
    case Program::Zorvik1:
        return zorvik1Window;
    case Program::Zorvik2:
        return zorvik2Window;
    }
    Q_UNREACHABLE();
}

const QuestionBank &bankOf(Program program)
{
    switch (program) {
    case Program::Zorvik:
        return zorvik::questionBank;
    case Program::Zorvik1:
        return zorvik1::questionBank;
    case Program::Zorvik2:
        return zorvik2::questionBank;
    }
    Q_UNREACHABLE();
}

// The program's window after its start, as the user first sees it.
std::unique_ptr<QuizWindow> start(Program program)
{
    switch (program) {
    case Program::Zorvik:
        return std::make_unique<zorvik::Form1>();
    case Program::Zorvik1:
        return std::make_unique<zorvik1::Form1>(RandomGenerator::fromSeed(1));
    case Program::Zorvik2:
        return std::make_unique<zorvik2::Form1>(RandomGenerator::fromSeed(1));
    }
    Q_UNREACHABLE();
}

// A window in its design-time state, before any program has put a text on it.
std::unique_ptr<QuizWindow> designTime(Program program)
{
    const QuizSettings settings { bankOf(program).answerCount(), true,
        QuizSettings::LastQuestion::StepIsAskCount, false };
    return std::make_unique<QuizWindow>(designOf(program), settings, bankOf(program));
}

void addProgramRows()
{
    QTest::addColumn<Program>("program");
    QTest::newRow("zorvik") << Program::Zorvik;
    QTest::newRow("zorvik1") << Program::Zorvik1;
    QTest::newRow("zorvik2") << Program::Zorvik2;
}

QStringList tabOrderNames(const QuizWindow &window)
{
    QStringList names;
    for (const QWidget *control : window.controls())
        names << control->objectName();
    return names;
}

} // namespace

Q_DECLARE_METATYPE(Program)

class TestQuizWindow : public QObject
{
    Q_OBJECT

private slots:
    void designBuildsTheWindow_data() { addProgramRows(); }
    void designBuildsTheWindow();
    void windowHasTheDesignedSize_data();
    void windowHasTheDesignedSize();
    void focusStartsOnTheMainButton_data() { addProgramRows(); }
    void focusStartsOnTheMainButton();

    void commandButtonClicks_data();
    void commandButtonClicks();
    void optionButtonsFormOneGroup();
    void optionSelectedAnywhereInItsBox_data();
    void optionSelectedAnywhereInItsBox();
    void clearValueDeselectsSilently();

    void tabIndexMoves_data();
    void tabIndexMoves();
    void tabSkipsHiddenControls();

    void controlsAreNamedByTheirText();
    void everyTextFitsItsBox_data() { addProgramRows(); }
    void everyTextFitsItsBox();
};

void TestQuizWindow::designBuildsTheWindow()
{
    QFETCH(Program, program);
    const WindowDesign &design = designOf(program);
    auto window = designTime(program);

    QCOMPARE(window->windowTitle(), QString::fromUtf8(design.caption));
    for (int size : { 16, 32, 64 })
        QVERIFY(window->windowIcon().availableSizes().contains(QSize(size, size)));
    QCOMPARE(int(window->controls().size()), int(design.controls.size()));
    for (const ControlDesign &row : design.controls) {
        const QString name = QString::fromLatin1(row.name);
        QWidget *control = window->control(name);
        QVERIFY2(control, qPrintable(name));
        switch (row.kind) {
        case ControlKind::Label:
            QVERIFY(qobject_cast<QLabel *>(control));
            QCOMPARE(static_cast<QLabel *>(control)->text(), QString::fromUtf8(row.text));
            QVERIFY(static_cast<QLabel *>(control)->wordWrap());
            break;
        case ControlKind::OptionButton:
            QVERIFY(qobject_cast<OptionButton *>(control));
            QCOMPARE(static_cast<OptionButton *>(control)->text(), QString::fromUtf8(row.text));
            break;
        case ControlKind::CommandButton:
            QVERIFY(qobject_cast<CommandButton *>(control));
            QCOMPARE(static_cast<CommandButton *>(control)->text(), QString::fromUtf8(row.text));
            break;
        case ControlKind::TextBox:
            QVERIFY(qobject_cast<QLineEdit *>(control));
            QCOMPARE(static_cast<QLineEdit *>(control)->text(), QString::fromUtf8(row.text));
            break;
        }
        const QRect expected(qRound(row.left / 15.0), qRound(row.top / 15.0),
                qRound(row.width / 15.0), qRound(row.height / 15.0));
        QCOMPARE(control->geometry(), expected);
        QCOMPARE(control->isHidden(), !row.shown);
        QCOMPARE(window->TabIndex(control), row.tabIndex);
    }
}

void TestQuizWindow::windowHasTheDesignedSize_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("label3");

    // 7290 × 5205 and 10860 × 8550 twips; Label3 of zorvik2 stands 15 twips higher.
    QTest::newRow("zorvik") << Program::Zorvik << QSize(486, 347) << QRect(352, 17, 25, 25);
    QTest::newRow("zorvik1") << Program::Zorvik1 << QSize(486, 347) << QRect(352, 17, 25, 25);
    QTest::newRow("zorvik2") << Program::Zorvik2 << QSize(724, 570) << QRect(392, 16, 25, 25);
}

void TestQuizWindow::windowHasTheDesignedSize()
{
    QFETCH(Program, program);
    QFETCH(QSize, size);
    QFETCH(QRect, label3);
    auto window = start(program);
    show(*window);

    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    QCOMPARE(window->Label(3)->geometry(), label3);
}

void TestQuizWindow::focusStartsOnTheMainButton()
{
    QFETCH(Program, program);
    auto window = start(program);
    show(*window);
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
}

void TestQuizWindow::commandButtonClicks()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto window = designTime(Program::Zorvik);
    show(*window);
    QSignalSpy clicked(window->Command1(), &QAbstractButton::clicked);

    window->Command1()->setFocus();
    QTest::keyClick(window->Command1(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), 1);

    click(window->Command1());
    QCOMPARE(clicked.count(), 2);
}

void TestQuizWindow::optionButtonsFormOneGroup()
{
    auto window = designTime(Program::Zorvik);
    show(*window);
    QSignalSpy clicked2(window->Option(2), &QAbstractButton::clicked);
    QSignalSpy clicked4(window->Option(4), &QAbstractButton::clicked);

    click(window->Option(4));
    QCOMPARE(selectedOption(*window), 4);
    click(window->Option(2));
    QCOMPARE(selectedOption(*window), 2);
    QVERIFY(!window->Option(4)->isChecked());
    QCOMPARE(clicked2.count(), 1);
    QCOMPARE(clicked4.count(), 1); // its own click only, none on being deselected

    // The keyboard selects as well: the arrow keys move the pick within the group.
    QTest::keyClick(window->Option(2), Qt::Key_Down);
    QCOMPARE(selectedOption(*window), 3);
}

void TestQuizWindow::optionSelectedAnywhereInItsBox_data()
{
    QTest::addColumn<QPoint>("place");
    // The box is 169 × 33 pixels; the text ends far to the left of its right edge.
    QTest::newRow("on the indicator") << QPoint(8, 16);
    QTest::newRow("right edge of the box") << QPoint(167, 16);
    QTest::newRow("bottom-right corner") << QPoint(168, 32);
    QTest::newRow("top-left corner") << QPoint(0, 0);
}

void TestQuizWindow::optionSelectedAnywhereInItsBox()
{
    QFETCH(QPoint, place);
    auto window = start(Program::Zorvik);
    show(*window);
    QSignalSpy clicked(window->Option(3), &QAbstractButton::clicked);

    QTest::mouseClick(window->Option(3), Qt::LeftButton, Qt::NoModifier, place);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(selectedOption(*window), 3);
    QCOMPARE(window->chosen(), 3);
}

void TestQuizWindow::clearValueDeselectsSilently()
{
    auto window = designTime(Program::Zorvik1);
    show(*window);
    click(window->Option(1));
    QSignalSpy clicked(window->Option(1), &QAbstractButton::clicked);

    window->Option(1)->clearValue();
    QCOMPARE(selectedOption(*window), 0);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(window->Option(1)->autoExclusive());

    // The group still works afterwards.
    click(window->Option(2));
    click(window->Option(3));
    QCOMPARE(selectedOption(*window), 3);
    QVERIFY(!window->Option(2)->isChecked());
}

void TestQuizWindow::tabIndexMoves_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("order");

    const QStringList designed = tabOrderNames(*designTime(Program::Zorvik2));
    QStringList back = designed;
    back.move(0, 2);
    QTest::newRow("Command1 back to place 2") << "Command1" << 2 << back;
    QStringList forward = designed;
    forward.move(11, 0);
    QTest::newRow("Label5 forward to place 0") << "Label5" << 0 << forward;
    QTest::newRow("to its own place") << "Text1" << 10 << designed;
}

void TestQuizWindow::tabIndexMoves()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QStringList, order);
    auto window = designTime(Program::Zorvik2);

    window->SetTabIndex(window->control(control), index);
    QCOMPARE(tabOrderNames(*window), order);
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(window->TabIndex(window->control(order[i])), i);
}

void TestQuizWindow::tabSkipsHiddenControls()
{
    // In zorvik2's design only Command1 and Text1 are shown and take the focus;
    // moving Text1 to the front must change which one Tab reaches first.
    auto window = designTime(Program::Zorvik2);
    show(*window);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), window->Command1());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Text1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Command1());

    window->Option(1)->show();
    window->SetTabIndex(window->Option(1), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Text1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Option(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Command1());
}

void TestQuizWindow::controlsAreNamedByTheirText()
{
    auto window = start(Program::Zorvik);
    show(*window);

    const auto nameOf = [](QWidget *widget) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    const auto roleOf
            = [](QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->role(); };
    QCOMPARE(nameOf(window->Command1()), QStringLiteral("Следующий вопрос"));
    QCOMPARE(roleOf(window->Command1()), QAccessible::PushButton);
    QCOMPARE(nameOf(window->Option(1)), QStringLiteral("икебана"));
    QCOMPARE(roleOf(window->Option(1)), QAccessible::RadioButton);
    QCOMPARE(nameOf(window->Label(1)), QStringLiteral("Искусство составления букетов"));
    QCOMPARE(roleOf(window->Label(1)), QAccessible::StaticText);

    // A new text is what is read next.
    next(*window);
    QCOMPARE(nameOf(window->Option(1)), QStringLiteral("гирлянда"));
}

void TestQuizWindow::everyTextFitsItsBox()
{
    QFETCH(Program, program);
    auto window = start(program);
    show(*window);
    const QuestionBank &bank = bankOf(program);

    const auto labelFits = [](QLabel *label, const QString &text) {
        label->setText(text);
        const QFontMetrics metrics = label->fontMetrics();
        const QRect needed
                = metrics.boundingRect(QRect(QPoint(), label->size()), Qt::TextWordWrap, text);
        return label->heightForWidth(label->width()) <= label->height()
                && needed.width() <= label->width() && needed.height() <= label->height();
    };
    const auto lineFits = [](QLabel *label, const QString &text) {
        label->setText(text);
        const QFontMetrics metrics = label->fontMetrics();
        return metrics.horizontalAdvance(text) <= label->width()
                && metrics.height() <= label->height();
    };
    const auto optionFits = [](OptionButton *option, const QString &text) {
        option->setText(text);
        return option->textArea().contains(option->textBoundingRect())
                && option->rect().contains(option->textArea());
    };
    const auto buttonFits = [](QPushButton *button, const QString &text) {
        button->setText(text);
        return button->sizeHint().width() <= button->width()
                && button->sizeHint().height() <= button->height();
    };

    for (qint16 n = 1; n <= bank.size(); ++n) {
        QVERIFY2(labelFits(window->Label(1), bank.Questions(n)), qPrintable(bank.Questions(n)));
        for (int k = 1; k <= bank.answerCount(); ++k) {
            const QString answer = bank.Answers(n, k);
            QVERIFY2(optionFits(window->Option(k), answer), qPrintable(answer));
        }
    }

    QStringList prompts { QStringLiteral("верных ответов") };
    if (program == Program::Zorvik2)
        prompts << QStringLiteral(
                "Введите количество вопросов, на которые хотите ответить (число от 5 до 30)");
    for (const QString &prompt : prompts)
        QVERIFY2(labelFits(window->Label(1), prompt), qPrintable(prompt));

    const int largest = program == Program::Zorvik2 ? 30 : int(bank.size());
    for (int number = 0; number <= largest; ++number) {
        QVERIFY(lineFits(window->Label(2), QString::number(number)));
        QVERIFY(lineFits(window->Label(4), QString::number(number)));
    }
    QVERIFY(lineFits(window->Label(3), QStringLiteral("из")));
    QVERIFY(lineFits(window->Label(5), window->Label(5)->text()));

    for (const char *caption : { "Следующий вопрос", "следующий вопрос", "вывести результат",
                 "закончить", "начать тестирование" })
        QVERIFY2(buttonFits(window->Command1(), QString::fromUtf8(caption)), caption);
    if (window->Command2())
        QVERIFY(buttonFits(window->Command2(), QStringLiteral("Сделать анализ ошибок")));
    if (QLineEdit *text = window->Text1()) {
        text->setText(QStringLiteral("30"));
        QVERIFY(text->fontMetrics().horizontalAdvance(text->text()) < text->width() - 8);
    }
}

QTEST_MAIN(TestQuizWindow)
#include "tst_quizwindow.moc"

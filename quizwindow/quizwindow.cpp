#include "quizwindow.h"

#include "printedline.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <algorithm>

namespace {

int pixels(int twips)
{
    return qRound(double(twips) / twipsPerPixel);
}

QRect pixelRect(const ControlDesign &design)
{
    return { pixels(design.left), pixels(design.top), pixels(design.width), pixels(design.height) };
}

// One font for the whole window: the desktop's own family, at 9 points or, for
// a family that stands taller, the largest size whose lines are at most 16
// pixels high, so that two lines fit an option button's box and one line the
// foot caption's. The layout is fixed, so the font cannot grow with it.
constexpr qreal windowPointSize = 9;
constexpr int windowLineHeight = 16;

// The printed lines: the window's family at 8 points or less, so that a line
// is at most 13 pixels high and six empty lines and a full list of thirty
// wrong answers stand above the row of buttons; a column is as wide as a
// blank; consecutive texts are set apart by a dash.
constexpr qreal printPointSize = 8;
constexpr int printLineHeight = 13;
const char *const printSeparator = " — ";

// The family of font at the largest size, from pointSize down in half points,
// whose lines are at most lineHeight pixels high.
QFont fittingFont(QFont font, qreal pointSize, int lineHeight)
{
    for (qreal size = pointSize; size > 5; size -= 0.5) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).height() <= lineHeight)
            break;
    }
    return font;
}

// The icon the three programs share, from its raw pixels at each size.
QIcon programIcon()
{
    QIcon icon;
    for (int size : { 16, 24, 32, 48, 64 }) {
        const QByteArray pixels
                = QResource(QStringLiteral(":/icons/zorvik-%1.rgba").arg(size)).uncompressedData();
        if (pixels.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), size, size,
                size * 4, QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QWidget *createControl(const ControlDesign &design, QWidget *parent)
{
    const QString text = QString::fromUtf8(design.text);
    switch (design.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::OptionButton: {
        auto *option = new OptionButton(parent);
        option->setText(text);
        return option;
    }
    case ControlKind::CommandButton: {
        auto *button = new CommandButton(parent);
        button->setText(text);
        return button;
    }
    case ControlKind::TextBox:
        return new QLineEdit(text, parent);
    }
    Q_UNREACHABLE();
}

} // namespace

QuizWindow::QuizWindow(const WindowDesign &design, const QuizSettings &settings,
        const QuestionBank &bank, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_bank(bank)
{
    setWindowTitle(QString::fromUtf8(design.caption));
    setWindowIcon(programIcon());
    setFont(fittingFont(font(), windowPointSize, windowLineHeight));
    setFixedSize(pixels(design.width), pixels(design.height));

    std::vector<const ControlDesign *> byTabIndex;
    for (const ControlDesign &controlDesign : design.controls)
        byTabIndex.push_back(&controlDesign);
    std::stable_sort(byTabIndex.begin(), byTabIndex.end(),
            [](auto *a, auto *b) { return a->tabIndex < b->tabIndex; });

    for (const ControlDesign *controlDesign : byTabIndex) {
        QWidget *widget = createControl(*controlDesign, this);
        widget->setObjectName(QString::fromLatin1(controlDesign->name));
        widget->setGeometry(pixelRect(*controlDesign));
        widget->setVisible(controlDesign->shown);
        m_tabOrder.push_back(widget);
    }
    m_bottomControl = m_tabOrder.front();
    applyTabOrder();
    if (Command1())
        Command1()->setFocus();
}

QLabel *QuizWindow::Label(int i) const
{
    return findChild<QLabel *>(QStringLiteral("Label%1").arg(i), Qt::FindDirectChildrenOnly);
}

OptionButton *QuizWindow::Option(int k) const
{
    return findChild<OptionButton *>(QStringLiteral("Option%1").arg(k), Qt::FindDirectChildrenOnly);
}

CommandButton *QuizWindow::Command1() const
{
    return findChild<CommandButton *>(QStringLiteral("Command1"), Qt::FindDirectChildrenOnly);
}

CommandButton *QuizWindow::Command2() const
{
    return findChild<CommandButton *>(QStringLiteral("Command2"), Qt::FindDirectChildrenOnly);
}

QLineEdit *QuizWindow::Text1() const
{
    return findChild<QLineEdit *>(QStringLiteral("Text1"), Qt::FindDirectChildrenOnly);
}

QWidget *QuizWindow::control(const QString &name) const
{
    return findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
}

int QuizWindow::TabIndex(const QWidget *control) const
{
    const auto it = std::find(m_tabOrder.begin(), m_tabOrder.end(), control);
    return it == m_tabOrder.end() ? -1 : int(it - m_tabOrder.begin());
}

void QuizWindow::SetTabIndex(QWidget *control, int index)
{
    const auto it = std::find(m_tabOrder.begin(), m_tabOrder.end(), control);
    Q_ASSERT(it != m_tabOrder.end());
    m_tabOrder.erase(it);
    index = std::clamp(index, 0, int(m_tabOrder.size()));
    m_tabOrder.insert(m_tabOrder.begin() + index, control);
    applyTabOrder();
}

void QuizWindow::applyTabOrder()
{
    QWidget *previous = nullptr;
    for (QWidget *widget : m_tabOrder) {
        // Labels take no focus. Option buttons are chained even while they
        // lack Tab focus: Qt takes it from the unselected buttons of a group.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void QuizWindow::ShowQuestion(qint16 n)
{
    if (m_settings.clearsChosen)
        Chosen = 0;
    Label(1)->setText(m_bank.Questions(n));
    const qint16 ordinal
            = m_settings.lastQuestion == QuizSettings::LastQuestion::NumberIsAskCount ? n : Step;
    if (ordinal == AskCount)
        Command1()->setText(QStringLiteral("вывести результат"));
    for (int k = 1; k <= m_settings.answerCount; ++k) {
        Option(k)->setText(m_bank.Answers(n, k));
        Option(k)->clearValue();
    }
}

void QuizWindow::ShowResult(qint16 score)
{
    // Hiding the button that has the focus would push the focus elsewhere;
    // it comes back to the button, so that Enter or Space goes on working.
    const bool commandHadFocus = Command1()->hasFocus();

    for (int k = 1; k <= m_settings.answerCount; ++k)
        Option(k)->setVisible(false);
    Label(1)->setText(QStringLiteral("верных ответов"));
    Label(2)->setText(QString::number(score));
    Label(3)->setText(QStringLiteral("из"));
    Label(4)->setText(QString::number(qint64(AskCount)));
    if (m_settings.revealsReview && score != AskCount) {
        Command1()->setVisible(false);
        SetTabIndex(Command1(), 2);
        Command2()->setVisible(true);
        Command1()->setVisible(true);
    }
    Command1()->setText(QStringLiteral("закончить"));

    if (commandHadFocus)
        Command1()->setFocus();
}

void QuizWindow::Print(std::initializer_list<PrintItem> items)
{
    const QFont printFont = fittingFont(font(), printPointSize, printLineHeight);
    const QFontMetrics metrics(printFont);
    const QString separator = QString::fromUtf8(printSeparator);

    std::vector<PrintedLine::Segment> segments;
    int x = 0;
    bool afterText = false;
    for (const PrintItem &item : items) {
        if (const auto *column = std::get_if<PrintColumn>(&item)) {
            x = std::max(x, column->column * metrics.horizontalAdvance(QLatin1Char(' ')));
            afterText = false;
            continue;
        }
        const QString &text = std::get<QString>(item);
        if (afterText) {
            segments.push_back({ x, separator });
            x += metrics.horizontalAdvance(separator);
        }
        segments.push_back({ x, text });
        x += metrics.horizontalAdvance(text);
        afterText = true;
    }

    const int lineHeight = printLineHeight;
    if (!segments.empty()) {
        auto *line = new PrintedLine(std::move(segments), this);
        line->setFont(printFont);
        line->setGeometry(0, m_printTop, width(), lineHeight);
        // Behind every control, and after the lines printed before it.
        line->stackUnder(m_bottomControl);
        line->show();
        m_printedLines.push_back(line);
    }
    m_printTop += lineHeight;
}

void QuizWindow::EndProgram()
{
    close();
    emit ended();
    QCoreApplication::quit();
}

#include "quizwindow.h"

#include "announcer.h"
#include "fontfit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <algorithm>

namespace {

// One font for the whole window, the desktop's own stepped down from 9 points
// until every text the window can show fits its box; the layout is fixed, so
// the font cannot grow with it. The printed lines take the same family from 8
// points down, until the longest print stands inside the window, above its
// buttons. Neither goes below a readable size where another family fits.
constexpr qreal windowPointSize = 9;
constexpr qreal windowLeastSize = 7;
constexpr qreal printPointSize = 8;
constexpr qreal printLeastSize = 6;
constexpr int printMargin = 4; // kept clear at the window's right edge

// The texts that the question and result display puts on every window.
const QString showResultCaption = QStringLiteral("вывести результат");
const QString finishCaption = QStringLiteral("закончить");
const QString resultWords = QStringLiteral("верных ответов");
const QString outOf = QStringLiteral("из");

// What the result screen shows in Label1 … Label4, as it reads: the words, the
// score, "из" and the number of questions asked.
QStringList resultTexts(qint64 score, qint64 count)
{
    return { resultWords, QString::number(score), outOf, QString::number(count) };
}

// The icon the programs share, from its raw pixels at each size.
QIcon programIcon()
{
    QIcon icon;
    for (int size : { ZORVIK_WINDOW_ICON_SIZES }) {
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

// Assistive technology sees the window as a frame named by its title, as it
// sees a main window or a dialog (a plain widget would be a filler).
QAccessibleInterface *accessibleQuizWindow(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<QuizWindow *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return Announcer::accessibleInterface(QString(), object);
}

} // namespace

QuizWindow::QuizWindow(const WindowDesign &design, const QuizSettings &settings,
        const QuestionBank &bank, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_bank(bank)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleQuizWindow), true);
    Q_UNUSED(factoryInstalled);

    setWindowTitle(QString::fromUtf8(design.caption));
    setWindowIcon(programIcon());
    setFixedSize(pixels(design.width), pixels(design.height));

    int designedOptions = 0;
    std::vector<const ControlDesign *> byTabIndex;
    for (const ControlDesign &controlDesign : design.controls)
        byTabIndex.push_back(&controlDesign);
    std::stable_sort(byTabIndex.begin(), byTabIndex.end(),
            [](auto *a, auto *b) { return a->tabIndex < b->tabIndex; });

    for (const ControlDesign *controlDesign : byTabIndex) {
        const QString text = QString::fromUtf8(controlDesign->text);
        const auto slot = std::size_t(controlDesign->number - 1);
        QWidget *widget = nullptr;
        switch (controlDesign->kind) {
        case ControlKind::Label: {
            auto *label = new QLabel(text, this);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = m_labels.at(slot) = label;
            break;
        }
        case ControlKind::OptionButton: {
            auto *option = new OptionButton(this);
            option->setText(text);
            widget = m_options.at(slot) = option;
            ++designedOptions;
            break;
        }
        case ControlKind::CommandButton: {
            auto *button = new CommandButton(this);
            button->setText(text);
            widget = m_commands.at(slot) = button;
            break;
        }
        case ControlKind::TextBox:
            Q_ASSERT(controlDesign->number == 1);
            widget = m_text1 = new TextBox(text, this);
            break;
        }
        widget->setObjectName(controlName(*controlDesign));
        widget->setGeometry(pixelRect(*controlDesign));
        widget->setVisible(controlDesign->shown);
        widget->installEventFilter(this);
        m_tabOrder.push_back(widget);
    }
    // One option button for each answer of the bank, whatever the build.
    if (designedOptions != optionCount())
        qFatal("%s: %d option buttons for %d answers", design.caption, designedOptions,
                optionCount());
    m_bottomControl = m_tabOrder.front();
    applyTabOrder();

    for (int k = 1; k <= optionCount(); ++k) {
        connect(Option(k), &OptionButton::selected, this, [this, k] { Option_Click(k); });
        // Qt has no group relation to give a screen reader an answer's place.
        Option(k)->setAccessibleDescription(QStringLiteral("%1 из %2").arg(k).arg(optionCount()));
    }

    m_announcer = new Announcer(this);
    m_announcer->stackUnder(m_bottomControl);
    m_announcer->setButtons({ Command2(), Command1() }); // left to right

    Command1()->setFocus();
}

QLabel *QuizWindow::Label(int i) const
{
    Q_ASSERT(i >= 1 && i <= int(m_labels.size()));
    return m_labels[std::size_t(i - 1)];
}

OptionButton *QuizWindow::Option(int k) const
{
    Q_ASSERT(k >= 1 && k <= optionCount());
    return m_options[std::size_t(k - 1)];
}

QWidget *QuizWindow::control(QStringView name) const
{
    const auto it = std::find_if(m_tabOrder.begin(), m_tabOrder.end(),
            [name](const QWidget *w) { return w->objectName() == name; });
    return it == m_tabOrder.end() ? nullptr : *it;
}

int QuizWindow::tabIndex(const QWidget *control) const
{
    const auto it = std::find(m_tabOrder.begin(), m_tabOrder.end(), control);
    return it == m_tabOrder.end() ? -1 : int(it - m_tabOrder.begin());
}

void QuizWindow::setTabIndex(QWidget *control, int index)
{
    const auto it = std::find(m_tabOrder.begin(), m_tabOrder.end(), control);
    Q_ASSERT(it != m_tabOrder.end());
    m_tabOrder.erase(it);
    index = std::clamp(index, 0, int(m_tabOrder.size()));
    m_tabOrder.insert(m_tabOrder.begin() + index, control);
    applyTabOrder();
}

bool QuizWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden control takes no input. Qt moves the focus off a control that
    // is hidden only while its window is the active one; keys can reach an
    // inactive window too, and go to its focus widget. So the focus moves on
    // here in every case, as Tab would move it; with nowhere to go it leaves.
    if (event->type() == QEvent::Hide && watched == focusWidget()
            && static_cast<QWidget *>(watched)->isHidden()) {
        if (!focusNextPrevChild(true) || focusWidget() == watched)
            static_cast<QWidget *>(watched)->clearFocus();
    }
    return QWidget::eventFilter(watched, event);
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

qint16 QuizWindow::ordinalOf(qint16 n) const
{
    return m_settings.order == QuizSettings::Order::InBankOrder ? n : Step;
}

qint16 &QuizWindow::ordinal()
{
    return m_settings.order == QuizSettings::Order::InBankOrder ? Current : Step;
}

QuizWindow::RunPoint QuizWindow::pointOf(qint16 ordinal) const
{
    if (ordinal == 0)
        return RunPoint::BeforeTheRun;
    if (ordinal < AskCount)
        return RunPoint::BeforeTheLast;
    return ordinal == AskCount ? RunPoint::AtTheLast : RunPoint::PastTheLast;
}

void QuizWindow::ShowQuestion(qint16 n)
{
    if (m_settings.clearsChosen)
        Chosen = 0;
    Label(1)->setText(m_bank.Questions(n));
    if (pointOf(ordinalOf(n)) == RunPoint::AtTheLast)
        Command1()->setText(showResultCaption);
    for (int k = 1; k <= optionCount(); ++k) {
        Option(k)->setText(m_bank.Answers(n, k));
        Option(k)->clearValue();
    }

    QStringList answers;
    for (int k = 1; k <= optionCount(); ++k)
        answers << QString::number(k) + u' ' + Option(k)->text();
    announcer()->add(Label(1)->text());
    announcer()->add(answers.join(QStringLiteral(". ")));
}

void QuizWindow::ShowResult(qint16 score)
{
    // Hiding the button that has the focus would push the focus elsewhere;
    // it comes back to the button, so that Enter or Space goes on working.
    const bool commandHadFocus = focusWidget() == Command1();

    for (int k = 1; k <= optionCount(); ++k)
        Option(k)->setVisible(false);
    const QStringList result = resultTexts(score, qint64(AskCount));
    for (int i = 1; i <= 4; ++i)
        Label(i)->setText(result[i - 1]);
    if (m_settings.revealsReview && score != AskCount) {
        Command1()->setVisible(false);
        setTabIndex(Command1(), 2);
        Command2()->setVisible(true);
        Command1()->setVisible(true);
    }
    Command1()->setText(finishCaption);

    if (commandHadFocus)
        Command1()->setFocus();

    // The result line as it reads, left to right.
    announcer()->add(result.join(u' '));
}

void QuizWindow::addTextsToFit(QWidget *control, const QStringList &texts)
{
    m_moreTexts[control] << texts;
}

void QuizWindow::setLongestPrint(std::vector<std::vector<PrintItem>> lines)
{
    m_longestPrint = std::move(lines);
}

void QuizWindow::setVisible(bool visible)
{
    if (visible && !m_fontChosen)
        chooseFont();
    QWidget::setVisible(visible);
}

void QuizWindow::chooseFont()
{
    m_fontChosen = true;
    const auto textsOf = [this](QWidget *control, QStringList texts) {
        return texts << m_moreTexts.value(control);
    };
    FontFit fit;
    // The option buttons first: their boxes hold the fewest lines.
    for (int k = 1; k <= optionCount(); ++k) {
        QStringList answers;
        for (qint16 n = 1; n <= m_bank.size(); ++n)
            answers << m_bank.Answers(n, k);
        fit.addWrapped(
                Option(k)->textArea().size(), OptionButton::textFlags, textsOf(Option(k), answers));
    }
    constexpr int labelFlags = Qt::AlignLeft | Qt::AlignTop;
    // Label1 shows the questions; Label1 … Label4 every result there can be.
    QList<QStringList> labelTexts(4);
    for (qint16 n = 1; n <= m_bank.size(); ++n)
        labelTexts[0] << m_bank.Questions(n);
    for (int number = 0; number <= m_bank.size(); ++number) {
        const QStringList result = resultTexts(number, number);
        for (int i = 0; i < 4; ++i)
            labelTexts[i] << result[i];
    }
    for (int i = 1; i <= 4; ++i) {
        labelTexts[i - 1].removeDuplicates();
        fit.addWrapped(Label(i)->size(), labelFlags, textsOf(Label(i), labelTexts[i - 1]));
    }
    fit.addWrapped(Label(5)->size(), labelFlags, textsOf(Label(5), { Label(5)->text() }));
    fit.addButton(Command1(),
            textsOf(Command1(), { Command1()->text(), showResultCaption, finishCaption }));
    if (Command2())
        fit.addButton(Command2(), textsOf(Command2(), { Command2()->text() }));
    if (Text1())
        fit.addLine(Text1()->textArea().size(), textsOf(Text1(), {}));
    setFont(fit.choose(font(), windowPointSize, windowLeastSize));
}

QFont QuizWindow::printFont()
{
    if (!m_printFont) {
        // The buttons stand below the printed lines; the lines stay above them.
        int bottom = height();
        for (CommandButton *button : m_commands) {
            if (button)
                bottom = std::min(bottom, button->y());
        }
        FontFit fit;
        fit.addPrint(QSize(width() - printMargin, bottom), m_longestPrint);
        m_printFont = fit.choose(font(), printPointSize, printLeastSize);
    }
    return *m_printFont;
}

void QuizWindow::print(const std::vector<PrintItem> &items)
{
    const QFont font = printFont();
    const int lineHeight = QFontMetrics(font).height();
    std::vector<PrintedText> segments = PrintedLine::place(font, items);
    if (!segments.empty()) {
        auto *line = new PrintedLine(std::move(segments), this);
        line->setFont(font);
        line->setGeometry(0, m_printTop, width(), lineHeight);
        // Behind every control, and after the lines printed before it.
        line->stackUnder(m_bottomControl);
        line->show();
        m_printedLines.push_back(line);
        announcer()->add(line->text());
    }
    m_printTop += lineHeight;
}

Announcer *QuizWindow::announcer() const
{
    return m_announcer;
}

void QuizWindow::endProgram()
{
    close();
    emit ended();
    QCoreApplication::quit();
}

void QuizWindow::clearResult()
{
    Score = 0;
    for (int i = 2; i <= 4; ++i)
        Label(i)->setText(QString());
}

void QuizWindow::takeStep()
{
    switch (runPoint()) {
    case RunPoint::BeforeTheRun:
        showNextQuestion();
        break;
    case RunPoint::BeforeTheLast:
        scoreAnswer();
        showNextQuestion();
        break;
    case RunPoint::AtTheLast:
        scoreAnswer();
        ++ordinal();
        ShowResult(Score);
        break;
    case RunPoint::PastTheLast:
        endProgram();
        break;
    }
}

void QuizWindow::showNextQuestion()
{
    if (m_settings.order == QuizSettings::Order::Drawn)
        ++Step;
    Current = nextQuestion();
    ShowQuestion(Current);
}

qint16 QuizWindow::nextQuestion()
{
    return qint16(Current + 1);
}

void QuizWindow::scoreAnswer()
{
    if (m_bank.RightAnswer(Current) == Chosen)
        ++Score;
    else
        answeredWrong();
}

void QuizWindow::Option_Click(int k)
{
    Chosen = qint16(k);
}

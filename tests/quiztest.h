#pragma once

// Small helpers for driving a quiz window the way a user does, and for looking
// at what it draws.
//
// A helper that checks something returns whether it held, and says why not in
// *why where there is more to say; the test verifies that at the call
// (QVERIFY(show(form)), QVERIFY2(helper(..., &why), qPrintable(why))), since
// a QVERIFY inside a helper would return from the helper alone.

#include "quizwindow/quizwindow.h"
#include "quizwindow/randomgenerator.h"
#include "testdata.h"

#include <QDebug>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace quiztest {

// Shows the window and waits until it is on screen.
[[nodiscard]] inline bool show(QuizWindow &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Whether actual equals expected; if not, *why says what differs.
template<typename T>
[[nodiscard]] bool same(const T &actual, const T &expected, const char *what, QString *why)
{
    if (actual == expected)
        return true;
    *why = QString();
    QDebug(why).nospace() << what << ": " << actual << ", expected " << expected;
    return false;
}

// A mouse click in the middle of a control.
inline void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

inline void pick(QuizWindow &window, int k)
{
    click(window.Option(k));
}

inline void next(QuizWindow &window)
{
    click(window.Command1());
}

// The question of a typed bank whose text is the given one, whichever program
// it is of; a text of no bank ends the test at once.
inline testdata::Question typedQuestion(const QString &text)
{
    for (const char *program : { ZORVIK_PROGRAMS }) {
        for (const testdata::Question &typed : testdata::bank(QLatin1StringView(program))) {
            if (typed.text == text)
                return typed;
        }
    }
    qFatal("no typed bank holds the question %s", qPrintable(text));
}

// How one question is answered, written the same way in every test: the
// option buttons clicked in turn, each as its number, R for the right answer
// or W for a wrong one; "-" for no pick. "W R" in a plan means a wrong pick on
// one question and the right one on the next; "WR" a wrong pick mended on the
// same question. The right answer is the typed one (tests/data) of the
// question Label1 shows.
inline void answer(QuizWindow &window, QStringView picks)
{
    const int right = typedQuestion(window.Label(1)->text()).right;
    for (const QChar c : picks) {
        if (c == u'R')
            pick(window, right);
        else if (c == u'W')
            pick(window, right % window.optionCount() + 1);
        else if (c.isDigit())
            pick(window, c.digitValue());
    }
}

// The picks of step s (from 1) in a plan of questions separated by blanks; a
// plan shorter than the run is repeated.
inline QString picksAt(const QString &plan, int s)
{
    const QStringList questions = plan.split(u' ', Qt::SkipEmptyParts);
    return questions.at((s - 1) % questions.size());
}

// A generator that puts the given bank questions on screen, one per draw, in
// this order; past the end it walks the bank from question 1, so that every
// draw comes to an end. *taken counts the values drawn.
inline RandomGenerator drawing(
        QList<int> questions, int bankSize, std::shared_ptr<int> taken = std::make_shared<int>(0))
{
    return RandomGenerator::fromSource([questions, bankSize, taken]() {
        const int i = (*taken)++;
        const int n
                = i < questions.size() ? questions[i] : (i - int(questions.size())) % bankSize + 1;
        return float((n - 0.5) / bankSize);
    });
}

// The number of the selected option button, 0 when none is selected.
inline int selectedOption(const QuizWindow &window)
{
    for (int k = 1; k <= window.optionCount(); ++k) {
        if (window.Option(k)->isChecked())
            return k;
    }
    return 0;
}

inline QStringList optionTexts(const QuizWindow &window)
{
    QStringList texts;
    for (int k = 1; k <= window.optionCount(); ++k)
        texts << window.Option(k)->text();
    return texts;
}

// Whether question n of the program's typed bank (tests/data/<program>.json) is on
// the window, ready for a pick: n is the question on screen, its text stands
// in Label1 and its answers on the option buttons, every one shown and none
// selected, and Command1 reads caption.
[[nodiscard]] inline bool showsQuestion(const QuizWindow &window, const QString &program, int n,
        const QString &caption, QString *why)
{
    const testdata::Question typed = testdata::bank(program).at(n - 1);
    if (!same(int(window.current()), n, "the question on screen", why)
            || !same(window.Label(1)->text(), typed.text, "Label1", why)
            || !same(optionTexts(window), typed.answers, "the answers", why)
            || !same(selectedOption(window), 0, "the option button selected", why)
            || !same(window.Command1()->text(), caption, "Command1", why))
        return false;
    for (int k = 1; k <= window.optionCount(); ++k) {
        if (!window.Option(k)->isVisible()) {
            *why = window.Option(k)->objectName() + QStringLiteral(" is hidden");
            return false;
        }
    }
    return true;
}

// Whether the first question of a run, n, is on the window as showsQuestion
// says, with nothing scored or picked yet and Label2 … Label4 empty.
[[nodiscard]] inline bool showsTheFirstQuestion(const QuizWindow &window, const QString &program,
        int n, const QString &caption, QString *why)
{
    if (!showsQuestion(window, program, n, caption, why)
            || !same(int(window.score()), 0, "the score", why)
            || !same(int(window.chosen()), 0, "the answer chosen", why))
        return false;
    for (int i = 2; i <= 4; ++i) {
        if (!same(window.Label(i)->text(), QString(), "Label2 … Label4", why))
            return false;
    }
    return true;
}

// Label1 … Label4 as the result screen shows them.
inline QStringList resultLine(const QuizWindow &window)
{
    return { window.Label(1)->text(), window.Label(2)->text(), window.Label(3)->text(),
        window.Label(4)->text() };
}

inline QStringList resultLine(int score, int count)
{
    const testdata::SharedTexts texts = testdata::sharedTexts();
    return { texts.resultWords, QString::number(score), texts.outOf, QString::number(count) };
}

// The end of every run: the result screen shows score out of askCount with
// the answers gone and Command1 relabelled, the program still running; the
// next click of Command1 ends it. ended spies on the window from its start.
[[nodiscard]] inline bool showsTheResultThenEnds(
        QuizWindow &window, QSignalSpy &ended, int score, int askCount, QString *why)
{
    if (!same(resultLine(window), resultLine(score, askCount), "the result line", why))
        return false;
    for (int k = 1; k <= window.optionCount(); ++k) {
        if (window.Option(k)->isVisible()) {
            *why = window.Option(k)->objectName() + QStringLiteral(" is still shown");
            return false;
        }
    }
    if (!same(window.Command1()->text(), testdata::sharedTexts().finishCaption, "Command1", why)
            || !same(window.isVisible(), true, "the window is shown", why)
            || !same(ended.count(), qsizetype(0), "ends before the last click", why))
        return false;

    next(window);
    return same(ended.count(), qsizetype(1), "ends on the last click", why)
            && same(window.isVisible(), false, "the window is shown after the end", why);
}

// The smallest rectangle of area (inside box) that holds every pixel (x, y)
// for which marked(x, y) holds; empty when none does.
template<typename Marked> QRect markedRect(const QRect &box, Marked marked)
{
    int left = box.right() + 1, right = box.left() - 1, top = box.bottom() + 1,
        bottom = box.top() - 1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!marked(x, y))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The smallest rectangle of area that holds every pixel of image differing
// from the colour at the area's top-left corner: where something is drawn.
// Empty when nothing is.
inline QRect inkRect(const QImage &image, const QRect &area)
{
    const QRect box = area & image.rect();
    if (box.isEmpty())
        return {};
    const QRgb background = image.pixel(box.topLeft());
    return markedRect(box, [&](int x, int y) { return image.pixel(x, y) != background; });
}

// The smallest rectangle of area that holds every pixel that differs between
// two renderings of the same window; empty when none does.
inline QRect changedRect(const QImage &before, const QImage &after, const QRect &area)
{
    return markedRect(area & before.rect() & after.rect(),
            [&](int x, int y) { return before.pixel(x, y) != after.pixel(x, y); });
}

// What a widget shows now (the tests run at one image pixel to a widget pixel).
inline QImage drawn(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The printed lines as the window draws them: each one's ink stands inside its
// box, starts where column 40 of its font stands, is covered by no control,
// and ends inside the window, above the buttons.
[[nodiscard]] inline bool printedLinesAreDrawn(QuizWindow &form, QString *why)
{
    why->clear();
    const QImage image = drawn(&form);
    int buttonTop = form.Command1()->y();
    if (form.Command2())
        buttonTop = std::min(buttonTop, form.Command2()->y());
    for (const PrintedLine *line : form.printedLines()) {
        const QRect box = line->textBox();
        const QString what = line->text();
        const QRect ink = inkRect(image, QRect(0, line->y(), form.width(), line->height()));
        const int column40 = 40 * QFontMetrics(line->font()).horizontalAdvance(u' ');
        if (ink.isEmpty())
            *why = what + QStringLiteral(": nothing drawn");
        else if (std::abs(ink.left() - column40) > 2)
            *why = QStringLiteral("%1: starts at %2, column 40 at %3")
                           .arg(what)
                           .arg(ink.left())
                           .arg(column40);
        else if (!box.adjusted(-1, -1, 1, 1).contains(ink))
            *why = what + QStringLiteral(": drawn outside its box");
        else if (std::abs(ink.right() - box.right()) > 2)
            *why = what + QStringLiteral(": the end is not drawn");
        else if (box.right() >= form.width() - 4)
            *why = what + QStringLiteral(": too wide");
        else if (box.bottom() >= buttonTop)
            *why = what + QStringLiteral(": reaches the buttons");
        for (QWidget *control : form.controls()) {
            if (why->isEmpty() && control->isVisible() && control->geometry().intersects(box))
                *why = what + QStringLiteral(": behind ") + control->objectName();
        }
        if (!why->isEmpty())
            return false;
    }
    return true;
}

// The objectNames of widgets, in their order: the design names of controls.
inline QStringList controlNames(const std::vector<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets)
        names << widget->objectName();
    return names;
}

} // namespace quiztest

#pragma once

// Small helpers for driving a quiz window the way a user does.

#include "quizwindow/quizwindow.h"

#include <QTest>

namespace quiztest {

inline void show(QuizWindow &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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

// The number of the selected option button, 0 when none is selected.
inline int selectedOption(const QuizWindow &window)
{
    for (int k = 1; window.Option(k); ++k) {
        if (window.Option(k)->isChecked())
            return k;
    }
    return 0;
}

inline QStringList optionTexts(const QuizWindow &window, int count)
{
    QStringList texts;
    for (int k = 1; k <= count; ++k)
        texts << window.Option(k)->text();
    return texts;
}

inline QStringList answersOf(const QuestionBank &bank, qint16 n)
{
    QStringList texts;
    for (int k = 1; k <= bank.answerCount(); ++k)
        texts << bank.Answers(n, k);
    return texts;
}

// Label1 … Label4 as the result screen shows them.
inline QStringList resultLine(const QuizWindow &window)
{
    return { window.Label(1)->text(), window.Label(2)->text(), window.Label(3)->text(),
        window.Label(4)->text() };
}

} // namespace quiztest

#include "form1.h"

#include "countreader.h"
#include "questionbank.h"
#include "quizwindow/questiondraw.h"
#include "quizwindow/windowdesigns.h"

#include <utility>

namespace zorvik2 {

namespace {
constexpr QuizSettings settings { 4, true, QuizSettings::LastQuestion::StepIsAskCount, true };
}

Form1::Form1(RandomGenerator random, QWidget *parent)
    : QuizWindow(zorvik2Window, settings, questionBank, parent), m_random(std::move(random))
{
    // A screen reader names the count box by the prompt above it.
    Label(1)->setBuddy(Text1());

    connect(Command1(), &QAbstractButton::clicked, this, &Form1::Command1_Click);
    connect(Command2(), &QAbstractButton::clicked, this, &Form1::Command2_Click);
    connect(Option(1), &QAbstractButton::clicked, this, &Form1::Option1_Click);
    connect(Option(2), &QAbstractButton::clicked, this, &Form1::Option2_Click);
    connect(Option(3), &QAbstractButton::clicked, this, &Form1::Option3_Click);
    connect(Option(4), &QAbstractButton::clicked, this, &Form1::Option4_Click);
    Form_Load();
}

void Form1::Form_Load()
{
    Asked.clear();
    Wrong.clear();
    Score = 0;
    Label(2)->setText(QString());
    Label(3)->setText(QString());
    Label(4)->setText(QString());
    m_random.seed();
    Label(1)->setText(QStringLiteral(
            "Введите количество вопросов, на которые хотите ответить (число от 5 до 30)"));
    Command1()->setText(QStringLiteral("начать тестирование"));
    Step = 0;
}

void Form1::ScoreAnswer()
{
    if (bank().RightAnswer(Current) == Chosen)
        ++Score;
    else
        Wrong(Current) = 1;
}

void Form1::Command1_Click()
{
    // The count is read on every click. Written so that a value that is not a
    // number at all would be refused too.
    AskCount = ReadCount(Text1()->text());
    if (!(AskCount >= 5 && AskCount <= 30)) {
        Text1()->setText(QString());
        return;
    }
    Text1()->setVisible(false);
    for (int k = 1; k <= 4; ++k)
        Option(k)->setVisible(true);
    Command1()->setText(QStringLiteral("следующий вопрос"));

    if (Step == 0) {
        Step = 1;
        Current = DrawQuestion(BankSize, m_random.next());
        Asked(Current) = 1;
        ShowQuestion(Current);
    } else if (Step < AskCount) {
        ScoreAnswer();
        ++Step;
        Current = DrawUnasked(BankSize, Asked, m_random);
        Asked(Current) = 1;
        ShowQuestion(Current);
    } else if (Step == AskCount) {
        ScoreAnswer();
        ++Step;
        ShowResult(Score);
    } else {
        EndProgram();
    }
}

void Form1::Command2_Click()
{
    setWindowTitle(
            QStringLiteral("Вопросы, на которые вы ответили неправильно, с правильными ответами"));
    for (int i = 1; i <= 4; ++i)
        Label(i)->setVisible(false);
    // The focus, if the review button had it, passes to the button beside it.
    const bool hadFocus = Command2()->hasFocus();
    Command2()->setVisible(false);
    if (hadFocus)
        Command1()->setFocus();

    for (int line = 0; line < 6; ++line)
        Print();
    for (qint16 i = 1; i <= BankSize; ++i) {
        if (Wrong(i) == 1)
            Print({ PrintColumn { 40 }, bank().Questions(i),
                    bank().Answers(i, bank().RightAnswer(i)) });
    }
}

void Form1::Option1_Click()
{
    Chosen = 1;
}

void Form1::Option2_Click()
{
    Chosen = 2;
}

void Form1::Option3_Click()
{
    Chosen = 3;
}

void Form1::Option4_Click()
{
    Chosen = 4;
}

} // namespace zorvik2

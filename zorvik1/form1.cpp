#include "form1.h"

#include "questionbank.h"
#include "quizwindow/questiondraw.h"
#include "quizwindow/windowdesigns.h"

#include <utility>

namespace zorvik1 {

namespace {
constexpr QuizSettings settings { 4, true, QuizSettings::LastQuestion::StepIsAskCount, false };
}

Form1::Form1(RandomGenerator random, QWidget *parent)
    : QuizWindow(zorvik1Window, settings, questionBank, parent), m_random(std::move(random))
{
    connect(Command1(), &QAbstractButton::clicked, this, &Form1::Command1_Click);
    connect(Option(1), &QAbstractButton::clicked, this, &Form1::Option1_Click);
    connect(Option(2), &QAbstractButton::clicked, this, &Form1::Option2_Click);
    connect(Option(3), &QAbstractButton::clicked, this, &Form1::Option3_Click);
    connect(Option(4), &QAbstractButton::clicked, this, &Form1::Option4_Click);
    Form_Load();
}

void Form1::Form_Load()
{
    BankSize = 22;
    AskCount = 15;
    Asked.clear();
    Score = 0;
    Label(2)->setText(QString());
    Label(3)->setText(QString());
    Label(4)->setText(QString());
    Step = 1;
    m_random.seed();
    Current = DrawQuestion(BankSize, m_random.next());
    Asked(Current) = 1;
    ShowQuestion(Current);
}

void Form1::ScoreAnswer()
{
    if (bank().RightAnswer(Current) == Chosen)
        ++Score;
}

void Form1::Command1_Click()
{
    if (Step < AskCount) {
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

} // namespace zorvik1

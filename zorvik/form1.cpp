#include "form1.h"

#include "questionbank.h"
#include "quizwindow/windowdesigns.h"

namespace zorvik {

namespace {
constexpr QuizSettings settings { 5, false, QuizSettings::LastQuestion::NumberIsAskCount, false };
}

Form1::Form1(QWidget *parent) : QuizWindow(zorvikWindow, settings, questionBank, parent)
{
    connect(Command1(), &QAbstractButton::clicked, this, &Form1::Command1_Click);
    connect(Option(1), &QAbstractButton::clicked, this, &Form1::Option1_Click);
    connect(Option(2), &QAbstractButton::clicked, this, &Form1::Option2_Click);
    connect(Option(3), &QAbstractButton::clicked, this, &Form1::Option3_Click);
    connect(Option(4), &QAbstractButton::clicked, this, &Form1::Option4_Click);
    connect(Option(5), &QAbstractButton::clicked, this, &Form1::Option5_Click);
    Form_Load();
}

void Form1::Form_Load()
{
    AskCount = 10;
    Score = 0;
    Label(2)->setText(QString());
    Label(3)->setText(QString());
    Label(4)->setText(QString());
    Current = 1;
    ShowQuestion(1);
}

void Form1::ScoreAnswer()
{
    if (bank().RightAnswer(Current) == Chosen)
        ++Score;
}

void Form1::Command1_Click()
{
    if (Current < AskCount) {
        ScoreAnswer();
        ++Current;
        ShowQuestion(Current);
    } else if (Current == AskCount) {
        ScoreAnswer();
        ++Current;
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

void Form1::Option5_Click()
{
    Chosen = 5;
}

} // namespace zorvik

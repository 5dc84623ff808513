#include "form1.h"

#include "questionbank.h"
#include "windowdesign.h"

namespace zorvik {

namespace {
constexpr QuizSettings settings {
    .clearsChosen = false,
    .lastQuestion = QuizSettings::LastQuestion::NumberIsAskCount,
    .revealsReview = false,
};
}

Form1::Form1(QWidget *parent) : QuizWindow(windowDesign, settings, questionBank, parent)
{
    connect(Command1(), &QAbstractButton::clicked, this, &Form1::Command1_Click);
    Form_Load();
}

void Form1::Form_Load()
{
    AskCount = questionCount;
    Score = 0;
    Label(2)->setText(QString());
    Label(3)->setText(QString());
    Label(4)->setText(QString());
    Current = 1;
    ShowQuestion(1);
}

void Form1::Command1_Click()
{
    switch (runPoint()) {
    case RunPoint::BeforeTheRun:
    case RunPoint::BeforeTheLast:
        scoreAnswer();
        ++Current;
        ShowQuestion(Current);
        break;
    case RunPoint::AtTheLast:
        scoreAnswer();
        ++Current;
        ShowResult(Score);
        break;
    case RunPoint::PastTheLast:
        endProgram();
        break;
    }
}

} // namespace zorvik

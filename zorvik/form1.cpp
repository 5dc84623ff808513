#include "form1.h"

#include "questionbank.h"
#include "windowdesign.h"

namespace zorvik {

namespace {
constexpr QuizSettings settings {
    .clearsChosen = false,
    .order = QuizSettings::Order::InBankOrder,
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
    clearResult();
    Current = 1;
    ShowQuestion(1);
}

void Form1::Command1_Click()
{
    takeStep();
}

} // namespace zorvik

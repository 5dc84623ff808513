#include "form1.h"

#include "questionbank.h"
#include "quizwindow/questiondraw.h"
#include "windowdesign.h"

#include <utility>

namespace zorvik1 {

namespace {
// A run asks fifteen of the bank's questions; drawing without repetition
// ends only while some question is left.
constexpr qint16 runLength = 15;
static_assert(runLength <= questionCount);

constexpr QuizSettings settings {
    .clearsChosen = true,
    .lastQuestion = QuizSettings::LastQuestion::StepIsAskCount,
    .revealsReview = false,
};
} // namespace

Form1::Form1(RandomGenerator random, QWidget *parent)
    : QuizWindow(windowDesign, settings, questionBank, parent), m_random(std::move(random))
{
    connect(Command1(), &QAbstractButton::clicked, this, &Form1::Command1_Click);
    Form_Load();
}

void Form1::Form_Load()
{
    BankSize = questionCount;
    AskCount = runLength;
    Asked.clear();
    Score = 0;
    Label(2)->setText(QString());
    Label(3)->setText(QString());
    Label(4)->setText(QString());
    Step = 1;
    m_random.seed();
    Current = drawQuestion(BankSize, m_random.next());
    Asked(Current) = 1;
    ShowQuestion(Current);
}

void Form1::Command1_Click()
{
    switch (runPoint()) {
    case RunPoint::BeforeTheRun:
    case RunPoint::BeforeTheLast:
        scoreAnswer();
        ++Step;
        Current = drawUnasked(BankSize, Asked, m_random);
        Asked(Current) = 1;
        ShowQuestion(Current);
        break;
    case RunPoint::AtTheLast:
        scoreAnswer();
        ++Step;
        ShowResult(Score);
        break;
    case RunPoint::PastTheLast:
        endProgram();
        break;
    }
}

} // namespace zorvik1

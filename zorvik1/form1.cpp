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
    .order = QuizSettings::Order::Drawn,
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
    clearResult();
    Step = 1;
    m_random.seed();
    Current = drawQuestion(BankSize, m_random.next());
    Asked(Current) = 1;
    ShowQuestion(Current);
}

void Form1::Command1_Click()
{
    takeStep();
}

// The next question, drawn from those not asked yet.
qint16 Form1::nextQuestion()
{
    return drawNext(BankSize, Asked, m_random);
}

} // namespace zorvik1

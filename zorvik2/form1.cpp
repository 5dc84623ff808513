#include "form1.h"

#include "countreader.h"
#include "questionbank.h"
#include "quizwindow/announcer.h"
#include "quizwindow/questiondraw.h"
#include "windowdesign.h"

#include <utility>

namespace zorvik2 {

namespace {
constexpr QuizSettings settings {
    .clearsChosen = true,
    .order = QuizSettings::Order::Drawn,
    .revealsReview = true,
};

// The prompt names the counts accepted.
const QString prompt = QStringLiteral(
        "Введите количество вопросов, на которые хотите ответить (число от %1 до %2)")
                               .arg(QString::number(leastCount), QString::number(mostCount));
const QString refused = QStringLiteral("Ввод не принят");
const QString startCaption = QStringLiteral("начать тестирование");
const QString nextCaption = QStringLiteral("следующий вопрос");
const QString reviewTitle
        = QStringLiteral("Вопросы, на которые вы ответили неправильно, с правильными ответами");
constexpr int reviewBlankLines = 6;

// A run draws its questions without repetition.
static_assert(mostCount <= Form1::BankSize);
// The package's descriptions name the same counts.
static_assert(leastCount == ZORVIK2_LEAST_COUNT && mostCount == ZORVIK2_MOST_COUNT,
        "cmake/Programs.cmake names other counts than countreader.h");
} // namespace

Form1::Form1(RandomGenerator random, QWidget *parent)
    : QuizWindow(windowDesign, settings, questionBank, parent), m_random(std::move(random))
{
    // A screen reader names the count box by the prompt above it.
    Label(1)->setBuddy(Text1());

    connect(Command1(), &QAbstractButton::clicked, this, &Form1::Command1_Click);
    connect(Command2(), &QAbstractButton::clicked, this, &Form1::Command2_Click);

    addTextsToFit(Label(1), { prompt });
    addTextsToFit(Command1(), { startCaption, nextCaption });
    addTextsToFit(Text1(), { QString::number(mostCount) }); // the widest count accepted
    // The longest review there can be: every question of the bank wrong.
    std::vector<std::vector<PrintItem>> longest(reviewBlankLines);
    for (qint16 i = 1; i <= BankSize; ++i)
        longest.push_back(reviewLine(i));
    setLongestPrint(std::move(longest));
    Form_Load();
}

void Form1::Form_Load()
{
    Asked.clear();
    Wrong.clear();
    clearResult();
    m_random.seed();
    Label(1)->setText(prompt);
    Command1()->setText(startCaption);
    Step = 0;
    announcer()->add(prompt); // said as the window opens, for a pupil who cannot see it
}

void Form1::Command1_Click()
{
    // The count is read on every click.
    AskCount = readCount(Text1()->text());
    if (!countAccepted(AskCount)) {
        Text1()->setText(QString());
        // Nothing changes on screen but an empty box; a screen reader is told.
        announcer()->add(refused);
        announcer()->add(prompt);
        return;
    }
    Text1()->setVisible(false);
    for (int k = 1; k <= optionCount(); ++k)
        Option(k)->setVisible(true);
    Command1()->setText(nextCaption);

    takeStep();
}

// The next question, drawn from those not asked yet.
qint16 Form1::nextQuestion()
{
    return drawNext(BankSize, Asked, m_random);
}

// A wrong answer is kept for the review.
void Form1::answeredWrong()
{
    Wrong(Current) = 1;
}

void Form1::Command2_Click()
{
    setWindowTitle(reviewTitle);
    for (int i = 1; i <= 4; ++i)
        Label(i)->setVisible(false);
    Command2()->setVisible(false);

    for (int line = 0; line < reviewBlankLines; ++line)
        print();
    for (qint16 i = 1; i <= BankSize; ++i) {
        if (Wrong(i) == 1)
            print(reviewLine(i));
    }
}

// The review's line of question i: at column 40 the question, then its right
// answer.
std::vector<PrintItem> Form1::reviewLine(qint16 i) const
{
    return { PrintColumn { 40 }, bank().Questions(i), bank().Answers(i, bank().RightAnswer(i)) };
}

} // namespace zorvik2

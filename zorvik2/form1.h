#pragma once

#include "questionbank.h"
#include "quizwindow/numberedflags.h"
#include "quizwindow/quizwindow.h"
#include "quizwindow/randomgenerator.h"

namespace zorvik2 {

// The quiz of chosen length: the user types how many of the bank's thirty
// questions to answer (5 to 30); they are drawn at random without repetition.
// When some answers were wrong, the result offers a review of them.
class Form1 : public QuizWindow
{
    Q_OBJECT

public:
    // The shipped program seeds its generator from the clock; a test passes a
    // generator of its own to replay a run.
    explicit Form1(RandomGenerator random = {}, QWidget *parent = nullptr);

    const NumberedFlags<questionCount> &asked() const { return Asked; }
    const NumberedFlags<questionCount> &wrong() const { return Wrong; }

    static constexpr qint16 BankSize = questionCount;

private slots:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();

private:
    qint16 nextQuestion() override;
    void answeredWrong() override;
    std::vector<PrintItem> reviewLine(qint16 i) const;

    NumberedFlags<questionCount> Asked;
    NumberedFlags<questionCount> Wrong;
    RandomGenerator m_random;
};

} // namespace zorvik2

#pragma once

#include "questionbank.h"
#include "quizwindow/numberedflags.h"
#include "quizwindow/quizwindow.h"
#include "quizwindow/randomgenerator.h"

namespace zorvik1 {

// The random quiz of fixed length: fifteen of the bank's twenty-two questions,
// drawn at random without repetition, four answers each.
class Form1 : public QuizWindow
{
    Q_OBJECT

public:
    // The shipped program seeds its generator from the clock; a test passes a
    // generator of its own to replay a run.
    explicit Form1(RandomGenerator random = {}, QWidget *parent = nullptr);

    const NumberedFlags<questionCount> &asked() const { return Asked; }
    qint16 bankSize() const { return BankSize; }

private slots:
    void Form_Load();
    void Command1_Click();

private:
    qint16 nextQuestion() override;

    NumberedFlags<questionCount> Asked;
    qint16 BankSize = 0;
    RandomGenerator m_random;
};

} // namespace zorvik1

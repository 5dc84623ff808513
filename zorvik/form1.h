#pragma once

#include "quizwindow/quizwindow.h"

namespace zorvik {

// The sequential quiz: the ten questions of the bank in bank order, five
// answers each. A pick carries over to the next question until the user
// picks again.
class Form1 : public QuizWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

private slots:
    void Form_Load();
    void Command1_Click();
};

} // namespace zorvik

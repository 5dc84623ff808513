#pragma once

#include "quizwindow/questionbank.h"

namespace zorvik {

// How many questions the bank holds: a run asks them all, in bank order.
inline constexpr qint16 questionCount = 10;
// How many answers each question has, one on each option button.
inline constexpr int answerCount = 5;
// The ten questions, asked in this order, with five answers each.
extern const QuestionBank questionBank;

} // namespace zorvik

#pragma once

#include "quizwindow/questionbank.h"

namespace zorvik {

// How many answers each question has, one on each option button.
inline constexpr int answerCount = 5;
// The ten questions, asked in this order, with five answers each.
extern const QuestionBank questionBank;

} // namespace zorvik

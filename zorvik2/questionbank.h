#pragma once

#include "quizwindow/questionbank.h"

namespace zorvik2 {

// How many questions the bank holds: what the record of questions asked is
// sized by.
inline constexpr qint16 questionCount = 30;
// How many answers each question has, one on each option button.
inline constexpr int answerCount = 4;
// The thirty questions that a run draws from, with four answers each.
extern const QuestionBank questionBank;

} // namespace zorvik2

#pragma once

#include "quizwindow/questionbank.h"

namespace zorvik2 {

// The thirty questions that a run draws from, with four answers each.
extern const QuestionBank questionBank;

} // namespace zorvik2

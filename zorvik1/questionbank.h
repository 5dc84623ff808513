#pragma once

#include "quizwindow/questionbank.h"

namespace zorvik1 {

// The twenty-two questions that a run draws from, with four answers each.
extern const QuestionBank questionBank;

} // namespace zorvik1

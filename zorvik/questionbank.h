#pragma once

#include "quizwindow/questionbank.h"

namespace zorvik {

// The ten questions, asked in this order, with five answers each.
extern const QuestionBank questionBank;

} // namespace zorvik

#pragma once

// What the question and result display does differently in each program,
// beside the number of answers, which is its bank's. Each program names its
// choices: { .clearsChosen = true, ... }.
struct QuizSettings {
    // How the last question of a run is recognised.
    enum class LastQuestion {
        NumberIsAskCount, // the bank is asked in order: question AskCount is the last
        StepIsAskCount, // questions are drawn: the AskCount-th one shown is the last
    };

    bool clearsChosen = true; // ShowQuestion sets Chosen to 0
    LastQuestion lastQuestion = LastQuestion::StepIsAskCount;
    bool revealsReview = false; // ShowResult shows Command2 when some answer was wrong
};

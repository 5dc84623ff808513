#pragma once

// What the question and result display does differently in each program.
struct QuizSettings {
    // How the last question of a run is recognised.
    enum class LastQuestion {
        NumberIsAskCount, // the bank is asked in order: question AskCount is the last
        StepIsAskCount, // questions are drawn: the AskCount-th one shown is the last
    };

    int answerCount;
    bool clearsChosen;
    LastQuestion lastQuestion;
    bool revealsReview;
};

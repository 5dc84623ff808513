#pragma once

// What the question and result display does differently in each program,
// beside the number of answers, which is its bank's. Each program names its
// choices: { .clearsChosen = true, ... }.
struct QuizSettings {
    // The order in which a run asks its questions.
    enum class Order {
        InBankOrder, // the bank from its first question: Current counts the run, up to AskCount
        Drawn, // the program draws each next question: Step counts the run, up to AskCount
    };

    bool clearsChosen = true; // ShowQuestion sets Chosen to 0
    Order order = Order::Drawn;
    bool revealsReview = false; // ShowResult shows Command2 when some answer was wrong
};

"""What the end-to-end tests of the three programs share: a fresh start of the
program for each test, and the steps a user takes on a question (pick an answer
with the mouse or the keyboard, go on) with the checks of what the window
shows. Run inside scripts/desktop-session."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import designs  # noqa: E402
import quizdesk  # noqa: E402
from quizdesk import Failure  # noqa: E402,F401

RESULT_WORDS = "верных ответов"
FINISH = "закончить"
SHOW_RESULT = "вывести результат"


class QuizCase(unittest.TestCase):
    program = None  # set by each test class

    def setUp(self):
        self.bank = designs.BANKS[self.program]
        self.questions = {q: (answers, right) for q, answers, right in self.bank}
        self.quiz = None
        self.addCleanup(self._end_quiz)

    def _end_quiz(self):
        if self.quiz is None:
            return
        self.quiz.kill()
        outcome = getattr(self, "_outcome", None)
        if outcome is not None and not outcome.success:
            log = self.quiz.log().strip()
            if log:
                print(f"--- output of {self.program}:\n{log}", file=sys.stderr)

    def start(self, **kwargs):
        self.quiz = quizdesk.Quiz(self.program, **kwargs)
        return self.quiz

    # --- what is on screen -------------------------------------------------------

    def assert_start_screen(self, shown):
        q = self.quiz
        self.assertEqual(q.title(), designs.caption(self.program))
        self.assertEqual(q.client_size(), designs.client_size(self.program))
        self.assertEqual(q.shown_controls(), shown)
        self.assertEqual(q.focused(), ["Command1"])
        self.assertTrue(q.text("Label5"), "the foot caption is empty")

    def question_on_screen(self):
        """The question shown in Label1, checked against the bank: its answers
        stand on the option buttons in bank order and none is selected."""
        q = self.quiz
        question = q.text("Label1")
        self.assertIn(question, self.questions, "Label1 shows no question of the bank")
        answers, _ = self.questions[question]
        self.assertEqual(q.answers_shown(), list(answers), f"answers of {question!r}")
        self.assertEqual(q.selected_options(), [], f"a pick already made on {question!r}")
        for option in q.options():
            self.assertTrue(q.showing(option), f"{option} hidden on {question!r}")
        self.assertEqual(q.texts("Label2", "Label3", "Label4"), ["", "", ""])
        return question

    def right_answer(self, question):
        return self.questions[question][1]

    def assert_result(self, score, count):
        q = self.quiz
        q.wait("the result", lambda: q.text("Label1") == RESULT_WORDS)
        self.assertEqual(q.texts("Label1", "Label2", "Label3", "Label4"),
                         [RESULT_WORDS, str(score), "из", str(count)])
        self.assertEqual(q.text("Command1"), FINISH)
        for option in q.options():
            self.assertFalse(q.showing(option), f"{option} still shown with the result")

    # --- a user's steps --------------------------------------------------------------

    def pick_by_mouse(self, k):
        q = self.quiz
        option = f"Option{k}"
        q.click(option)
        q.wait(f"{option} selected", lambda: q.selected_options() == [option])

    def pick_by_keys(self, k):
        """From the main button: Tab comes to the first answer; the arrow keys
        pick as they move (Space picks the answer with the focus); Tab goes
        back to the main button."""
        q = self.quiz
        self.assertEqual(q.focused(), ["Command1"])
        q.key("Tab")
        q.wait("the focus on the first answer", lambda: q.focused() == ["Option1"])
        q.key(*(["Down"] * (k - 1) if k > 1 else ["space"]))
        q.wait(f"Option{k} selected by the keyboard",
               lambda: q.selected_options() == [f"Option{k}"] and q.focused() == [f"Option{k}"])
        q.key("Tab")
        q.wait("the focus back on Command1", lambda: q.focused() == ["Command1"])

    def go_on(self, by, key="Return"):
        """Clicks Command1 with the mouse, or presses a key on it."""
        q = self.quiz
        if by == "mouse":
            q.click("Command1")
        else:
            self.assertEqual(q.focused(), ["Command1"])
            q.key(key)

    def next_question(self, previous, by, key="Return"):
        """Goes on and waits for a question other than `previous`."""
        q = self.quiz
        self.go_on(by, key)
        q.wait(f"a new question after {previous!r}",
               lambda: q.text("Label1") != previous and q.text("Label1") in self.questions)
        return self.question_on_screen()

    def finish(self, by, key="space"):
        q = self.quiz
        self.assertEqual(q.text("Command1"), FINISH)
        self.go_on(by, key)
        status = q.wait_exit(10)
        self.assertEqual(status, 0, f"{self.program} ended with status {status}:\n{q.log()}")


def main():
    unittest.main(verbosity=2, warnings="ignore")

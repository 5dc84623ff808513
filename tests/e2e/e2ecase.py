"""What the end-to-end tests of the three programs share: one private desktop
per test process with a fresh start of the program for each test, and the steps
a user takes on a question (pick an answer with the mouse or the keyboard, go
on) with the checks of what the window shows."""

import atexit
import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import banks  # noqa: E402
import quizdesk  # noqa: E402
from quizdesk import Failure  # noqa: E402,F401

RESULT_WORDS = "верных ответов"
FINISH = "закончить"
SHOW_RESULT = "вывести результат"


_desktop = None


def shared_desktop():
    """The one desktop of this test process (the accessibility library stays
    bound to the first bus it meets), closed when the process ends."""
    global _desktop
    if _desktop is None:
        _desktop = quizdesk.Desktop().__enter__()
        atexit.register(_desktop.close)
        # A stop from outside still tears everything down (after a kill, the
        # helpers end with this process on their own).
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    return _desktop


class QuizCase(unittest.TestCase):
    program = None  # set by each test class
    bank = None

    def setUp(self):
        self.desktop = shared_desktop()
        self.quiz = None
        self.addCleanup(self._end_quiz)
        self.questions = banks.by_question(self.bank)

    def _end_quiz(self):
        if self.quiz is None:
            return
        outcome = getattr(self, "_outcome", None)
        if outcome is not None and not outcome.success:
            log = self.quiz.log().strip()
            if log:
                print(f"--- output of {self.program}:\n{log}", file=sys.stderr)
        self.quiz.kill()

    def start(self):
        self.quiz = self.desktop.start(self.program)
        return self.quiz

    # --- what is on screen -------------------------------------------------------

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
        """From the main button: Tab into the answers, Space selects the one
        with the focus, the arrow keys move the pick on to answer k, Tab goes
        back to the main button."""
        q = self.quiz
        self.assertEqual(q.focused(), ["Command1"])
        q.key("Tab")
        focus = q.wait("the focus on an answer",
                       lambda: [f for f in q.focused() if f.startswith("Option")])
        here = int(focus[0][len("Option"):])
        q.key("space", *(["Down"] * (k - here) if k > here else ["Up"] * (here - k)))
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
        self.assertEqual(q.wait_exit(10), 0, f"{self.program} ended with a failure status")


def main():
    unittest.main(verbosity=2, warnings="ignore")

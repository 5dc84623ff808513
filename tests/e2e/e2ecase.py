"""What the end-to-end tests of the programs share: a fresh start of the
program for each test, whose output is shown when the test fails, and the steps
a user takes on a question (pick an answer with the mouse or the keyboard, go
on) with the checks of what the window shows. Run inside scripts/desktop-session."""

import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import designs  # noqa: E402
import quizdesk  # noqa: E402

RESULT_WORDS = designs.SHARED["resultWords"]
OUT_OF = designs.SHARED["outOf"]
FINISH = designs.SHARED["finishCaption"]
SHOW_RESULT = designs.SHARED["showResultCaption"]


class Interrupted(Exception):
    """The run was stopped by Ctrl-C, SIGQUIT, SIGTERM or SIGHUP."""


_result = None  # the result of the test that runs


def _interrupt(signum, frame):
    # Once: the test ends here, its cleanups run undisturbed, and no other starts.
    for s in (signal.SIGINT, signal.SIGQUIT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(s, signal.SIG_IGN)
    if _result is not None:
        _result.stop()
    raise Interrupted(f"stopped by {signal.Signals(signum).name}")


class ProgramCase(unittest.TestCase):
    """One program started afresh for each test and ended after it; when the
    test fails, what the program wrote (and what failure_logs adds) is shown."""

    program = None  # set by each test class

    def run(self, result=None):
        global _result
        _result = result
        return super().run(result)

    def setUp(self):
        self.bank = designs.BANKS[self.program]
        self.questions = {q: (answers, right) for q, answers, right in self.bank}
        self.quiz = None
        self.addCleanup(self._end_quiz)

    def _end_quiz(self):
        if self.quiz is not None:
            self.quiz.kill()
        # A failure or error of this test is in the result by now (the outcome
        # of a cleanup is that cleanup's own).
        if _result is not None and any(test is self for test, _ in _result.failures + _result.errors):
            for title, text in self.failure_logs():
                text = text.strip()
                if text:
                    print(f"--- {title}:\n{text}", file=sys.stderr)

    def failure_logs(self):
        """(title, text) pairs to show when the test fails."""
        if self.quiz is None:
            return []
        return [(f"output of {self.program}", self.quiz.log())]

    def start(self, **kwargs):
        self.quiz = quizdesk.Quiz(self.program, **kwargs)
        return self.quiz

    def assert_ends(self):
        """The program ends, with status 0, having written nothing: a run where
        nothing is wrong passes on no warning, of Qt's own or any other."""
        status = self.quiz.wait_exit(10)
        self.assertEqual(status, 0, f"{self.program} ended with status {status}")
        self.assertEqual(self.quiz.log(), "", f"{self.program} wrote something")


class QuizCase(ProgramCase):
    next_caption = None  # Command1 on every question but the last; set by each test's setUp

    # --- what is on screen -------------------------------------------------------

    def assert_start_screen(self, shown):
        q = self.quiz
        self.assertEqual(q.title(), designs.caption(self.program))
        self.assertEqual(q.client_size(), designs.client_size(self.program))
        self.assertEqual(q.shown_controls(), shown)
        self.assertEqual(q.focused(), ["Command1"])
        self.assertEqual(q.text("Label5"), designs.design_text(self.program, "Label5"))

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
                         [RESULT_WORDS, str(score), OUT_OF, str(count)])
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

    def run_quiz(self, question, count, answer, by, key=lambda step: "Return"):
        """From the first question on screen, answers `count` questions,
        answer(step, question) picking on each, and goes on to the result,
        with key(step) after each question but the last when `by` is "keys".
        Command1 reads next_caption on each question but the last. Gives the
        questions in the order they came."""
        q = self.quiz
        seen = []
        for step in range(1, count + 1):
            seen.append(question)
            self.assertEqual(q.text("Command1"), SHOW_RESULT if step == count else self.next_caption,
                             f"caption of Command1 on question {step} of {count}")
            answer(step, question)
            if step < count:
                question = self.next_question(question, by, key(step))
        self.assertEqual(len(set(seen)), count, f"a question came twice: {seen}")
        self.go_on(by)
        return seen

    def finish(self, by, key="space"):
        self.assertEqual(self.quiz.text("Command1"), FINISH)
        self.go_on(by, key)
        self.assert_ends()


class RunsOfAskCount:
    """The runs of zorvik and zorvik1, for a QuizCase: every control shown
    from the start and askCount questions, taken once by mouse and once by
    keyboard. Each program's test says how its mouse run picks and what it
    scores, which key goes on after each question and which ends the program,
    and whether the questions come in bank order. (Not a test case of its
    own, so that it runs only as one program's.)"""

    mouse_score = None  # the score of the mouse run; set by each test class
    in_bank_order = False  # whether the questions come in bank order

    def mouse_picks(self, step, question):
        """The option buttons the mouse run clicks on a step, in turn."""
        raise NotImplementedError

    def key_after(self, step):
        """The key that goes on after a question of the keyboard run."""
        return "Return"

    finish_key = "Return"  # the key that ends the program after the keyboard run

    def setUp(self):
        super().setUp()
        self.next_caption = designs.design_text(self.program, "Command1")
        self.asked = designs.TEXTS[self.program]["askCount"]

    def first_question(self):
        """The start screen: every control, Command1 for the next question,
        and the first question on screen, which it gives."""
        q = self.quiz
        self.assert_start_screen(list(q.kinds))  # every control
        self.assertEqual(q.text("Command1"), self.next_caption)
        question = self.question_on_screen()
        if self.in_bank_order:
            self.assertEqual(question, self.bank[0][0])
        return question

    def assert_order(self, seen):
        if self.in_bank_order:
            self.assertEqual(seen, [question for question, _, _ in self.bank], "out of bank order")

    def test_mouse_run(self):
        def answer(step, question):
            for k in self.mouse_picks(step, question):
                self.pick_by_mouse(k)

        self.start()
        self.assert_order(self.run_quiz(self.first_question(), self.asked, answer, "mouse"))
        self.assert_result(self.mouse_score, self.asked)
        self.assertEqual(self.quiz.shown_controls(),
                         ["Command1", "Label1", "Label2", "Label3", "Label4", "Label5"])
        self.finish("mouse")

    def test_keyboard_run(self):
        # Every answer right, picked and confirmed with keys alone.
        self.start()
        seen = self.run_quiz(self.first_question(), self.asked,
                             lambda step, question: self.pick_by_keys(self.right_answer(question)),
                             "keys", key=self.key_after)
        self.assert_order(seen)
        self.assert_result(self.asked, self.asked)
        self.assertEqual(self.quiz.focused(), ["Command1"])
        self.assertEqual(self.quiz.text("Command1"), FINISH)
        self.finish("keys", self.finish_key)


def main():
    for s in (signal.SIGINT, signal.SIGQUIT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(s, _interrupt)
    unittest.main(verbosity=2, warnings="ignore")

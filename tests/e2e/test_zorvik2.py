#!/usr/bin/env python3
"""zorvik2 on a real display: the question count typed into the box (refused
when out of range), a run of that many questions drawn at random, the result,
and the review of the wrong answers printed onto the window. The questions come
in an order the test cannot know, so it reads each one off the window and
answers it from the bank."""

import re

import designs
from e2ecase import FINISH, SHOW_RESULT, QuizCase, main

TEXTS = designs.TEXTS["zorvik2"]
PROMPT = TEXTS["prompt"]
START = TEXTS["startCaption"]
NEXT = TEXTS["nextCaption"]
REVIEW = designs.design_text("zorvik2", "Command2")
REVIEW_TITLE = TEXTS["reviewTitle"]
LEAST, MOST = TEXTS["leastCount"], TEXTS["mostCount"]
WAITING = ["Command1", "Label1", "Label2", "Label3", "Label4", "Text1", "Label5"]


class Zorvik2Test(QuizCase):
    program = "zorvik2"
    next_caption = NEXT

    def assert_waiting_for_count(self):
        q = self.quiz
        self.assertEqual(q.title(), designs.caption(self.program))
        self.assertEqual(q.texts("Label1", "Label2", "Label3", "Label4"), [PROMPT, "", "", ""])
        self.assertEqual(q.text("Command1"), START)
        self.assertEqual(q.text("Text1"), "")
        self.assertEqual(q.shown_controls(), WAITING)

    def assert_start_screen(self):
        super().assert_start_screen(WAITING)
        self.assert_waiting_for_count()

    def type_count(self, text, by):
        q = self.quiz
        if by == "mouse":
            q.click("Text1")
        else:
            self.assertEqual(q.focused(), ["Command1"])
            q.key("Tab")
        q.wait("the focus in the count box", lambda: q.focused() == ["Text1"])
        if text:
            q.type(text)
        q.wait(f"{text!r} in the count box", lambda: q.text("Text1") == text)
        if by != "mouse":
            q.key("Tab")
            q.wait("the focus back on Command1", lambda: q.focused() == ["Command1"])

    def start_run(self, count, by):
        """Types the count, starts the run; gives the first question."""
        q = self.quiz
        self.type_count(str(count), by)
        self.go_on(by)
        q.wait("the first question", lambda: q.text("Label1") in self.questions)
        self.assertFalse(q.showing("Text1"), "the count box still shown")
        return self.question_on_screen()

    def assert_review(self, wrong):
        """The review lists the wrongly answered questions in bank order, each
        with its right answer, from the seventh line on."""
        q = self.quiz
        q.wait("the review", lambda: q.title() == REVIEW_TITLE)

        def all_lines():
            lines = q.printed_lines()
            return lines if len(lines) == len(wrong) else None

        lines = q.wait(f"{len(wrong)} printed lines", all_lines)
        in_bank_order = [entry for entry in self.bank if entry[0] in wrong]
        for (text, _, _), (question, answers, right) in zip(lines, in_bank_order):
            self.assertTrue(text.startswith(question), f"{text!r} is not about {question!r}")
            self.assertTrue(text.endswith(answers[right - 1]),
                            f"{text!r} does not end in the right answer {answers[right - 1]!r}")
            between = text[len(question):len(text) - len(answers[right - 1])]
            self.assertFalse(re.search(r"\w", between), f"{between!r} between question and answer")
        height = lines[0][2]
        for i, (text, top, h) in enumerate(lines):
            self.assertEqual(h, height, f"line {text!r}")
            self.assertAlmostEqual(top, (6 + i) * height, delta=1, msg=f"place of {text!r}")
        self.assertEqual(q.shown_controls(), ["Command1", "Label5"])
        self.assertEqual(q.text("Command1"), FINISH)

    def test_mouse_run(self):
        # Every answer right: no review button; "закончить" ends the program.
        q = self.start()
        self.assert_start_screen()
        self.run_quiz(self.start_run(7, "mouse"), 7,
                      lambda step, question: self.pick_by_mouse(self.right_answer(question)), "mouse")
        self.assert_result(7, 7)
        self.assertEqual(q.shown_controls(),
                         ["Command1", "Label1", "Label2", "Label3", "Label4", "Label5"])
        self.finish("mouse")

    def test_keyboard_run(self):
        # One wrong answer among six; the review reached with Tab and Space.
        wrong = []

        def answer(step, question):
            k = self.right_answer(question)
            if step == 3:
                k = k % 4 + 1
                wrong.append(question)
            self.pick_by_keys(k)

        q = self.start()
        self.assert_start_screen()
        self.run_quiz(self.start_run(6, "keys"), 6, answer, "keys")
        self.assert_result(5, 6)
        self.assertEqual(q.text("Command2"), REVIEW)
        self.assertTrue(q.showing("Command2"))
        self.assertEqual(q.focused(), ["Command1"])
        q.key("Tab")
        q.wait("the focus on Command2", lambda: q.focused() == ["Command2"])
        q.key("space")
        self.assert_review(wrong)
        self.assertEqual(q.focused(), ["Command1"])
        self.finish("keys", "space")

    def test_refused_counts(self):
        # Each refused count only empties the box; then the least is accepted.
        q = self.start()
        self.assert_start_screen()
        for text, by in [(str(LEAST - 1), "mouse"), (str(MOST + 1), "keys"), ("0", "mouse"), ("-7", "mouse"),
                         ("", "keys"), ("abc", "mouse"), ("1e300", "mouse"),
                         ("99999999999999999999999", "keys")]:
            self.type_count(text, by)
            self.go_on(by)
            q.wait(f"{text!r} refused", lambda: q.text("Text1") == "")
            self.assert_waiting_for_count()
        self.start_run(LEAST, "mouse")
        self.assertEqual(q.text("Command1"), NEXT)
        for step in range(2, LEAST + 1):
            self.next_question(q.text("Label1"), "mouse")
        self.assertEqual(q.text("Command1"), SHOW_RESULT)
        q.click("Command1")
        self.assert_result(0, LEAST)  # nothing picked: all wrong
        self.assertTrue(q.showing("Command2"))
        self.finish("mouse")

    def test_review(self):
        # Ten questions: right, wrong or left without a pick in turn; the
        # review lists the six not right in bank order.
        wrong = []

        def answer(step, question):
            k = self.right_answer(question)
            if step % 3 == 1:
                self.pick_by_mouse(k)
            else:
                wrong.append(question)
                if step % 3 == 2:
                    self.pick_by_mouse(k % 4 + 1)

        q = self.start()
        self.assert_start_screen()
        self.run_quiz(self.start_run(10, "mouse"), 10, answer, "mouse")
        self.assert_result(4, 10)
        self.assertEqual(q.shown_controls(), ["Command1", "Command2", "Label1", "Label2",
                                              "Label3", "Label4", "Label5"])
        self.assertEqual(q.text("Command2"), REVIEW)
        q.click("Command2")
        self.assert_review(wrong)
        self.finish("mouse")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""zorvik on a real display: the ten questions in bank order, by mouse and by
keyboard, up to the result and the end of the program."""

import designs
from e2ecase import FINISH, SHOW_RESULT, QuizCase, main

NEXT = designs.design_text("zorvik", "Command1")
ASKED = designs.TEXTS["zorvik"]["askCount"]


class ZorvikTest(QuizCase):
    program = "zorvik"
    next_caption = NEXT

    def assert_start_screen(self):
        q = self.quiz
        super().assert_start_screen(list(q.kinds))  # every control
        self.assertEqual(q.text("Command1"), NEXT)
        self.assertEqual(self.question_on_screen(), self.bank[0][0])

    def test_mouse_run(self):
        # Picks per question, clicked in turn. A pick stays chosen for the
        # following questions until the next pick, though none is shown selected.
        plan = [
            [3, 1],  # 1: right, the second pick counts
            [5],  # 2: right
            [],  # 3: 5 still chosen, wrong
            [4],  # 4: right
            [5],  # 5: wrong
            [],  # 6: 5 still chosen, right
            [2],  # 7: right
            [1],  # 8: wrong
            [3],  # 9: right
            [],  # 10: 3 still chosen, wrong
        ]
        q = self.start()
        self.assert_start_screen()
        question = q.text("Label1")
        for n, picks in enumerate(plan, start=1):
            self.assertEqual(question, self.bank[n - 1][0], f"question {n} out of bank order")
            self.assertEqual(q.text("Command1"), SHOW_RESULT if n == ASKED else NEXT)
            for k in picks:
                self.pick_by_mouse(k)
            if n < ASKED:
                question = self.next_question(question, "mouse")
        q.click("Command1")
        self.assert_result(6, ASKED)
        self.assertEqual(q.shown_controls(),
                         ["Command1", "Label1", "Label2", "Label3", "Label4", "Label5"])
        self.finish("mouse")

    def test_keyboard_run(self):
        # Every answer right, picked and confirmed with keys alone; Enter and
        # Space both press the main button.
        q = self.start()
        self.assert_start_screen()
        question = q.text("Label1")
        for n in range(1, ASKED + 1):
            self.assertEqual(question, self.bank[n - 1][0])
            self.assertEqual(q.text("Command1"), SHOW_RESULT if n == ASKED else NEXT)
            self.pick_by_keys(self.right_answer(question))
            key = "Return" if n % 2 else "space"
            if n < ASKED:
                question = self.next_question(question, "keys", key)
        self.go_on("keys", "Return")
        self.assert_result(ASKED, ASKED)
        self.assertEqual(q.focused(), ["Command1"])
        self.assertEqual(q.text("Command1"), FINISH)
        self.finish("keys", "space")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""zorvik on a real display: the ten questions in bank order, by mouse and by
keyboard, up to the result and the end of the program."""

import designs
from e2ecase import FINISH, QuizCase, main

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

        def answer(step, question):
            for k in plan[step - 1]:
                self.pick_by_mouse(k)

        seen = self.run_quiz(q.text("Label1"), ASKED, answer, "mouse")
        self.assertEqual(seen, [question for question, _, _ in self.bank], "out of bank order")
        self.assert_result(6, ASKED)
        self.assertEqual(q.shown_controls(),
                         ["Command1", "Label1", "Label2", "Label3", "Label4", "Label5"])
        self.finish("mouse")

    def test_keyboard_run(self):
        # Every answer right, picked and confirmed with keys alone; Enter and
        # Space both press the main button.
        q = self.start()
        self.assert_start_screen()
        seen = self.run_quiz(q.text("Label1"), ASKED,
                             lambda step, question: self.pick_by_keys(self.right_answer(question)),
                             "keys", key=lambda step: "Return" if step % 2 else "space")
        self.assertEqual(seen, [question for question, _, _ in self.bank], "out of bank order")
        self.assert_result(ASKED, ASKED)
        self.assertEqual(q.focused(), ["Command1"])
        self.assertEqual(q.text("Command1"), FINISH)
        self.finish("keys", "space")


if __name__ == "__main__":
    main()

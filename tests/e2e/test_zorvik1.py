#!/usr/bin/env python3
"""zorvik1 on a real display: fifteen questions drawn at random from its bank,
by mouse and by keyboard, up to the result and the end of the program. The
questions come in an order the test cannot know, so it reads each one off the
window and answers it from the bank."""

import designs
from e2ecase import FINISH, QuizCase, main

NEXT = designs.design_text("zorvik1", "Command1")
ASKED = designs.TEXTS["zorvik1"]["askCount"]

# The mouse run's picks, step by step, clicked in turn; the last pick counts.
MOUSE_PLAN = [
    ("right",),  # 1
    ("wrong",),  # 2
    ("right",),  # 3
    ("wrong", "right"),  # 4: the wrong pick replaced, right
    ("right",),  # 5
    (),  # 6: no pick, wrong
    ("right",),  # 7
    ("wrong",),  # 8
    ("right",),  # 9
    ("wrong", "right"),  # 10: right
    ("right",),  # 11
    (),  # 12: no pick, wrong
    ("right",),  # 13
    ("wrong",),  # 14
    ("right",),  # 15
]


def plan_score(plan):
    """The score a run to the plan earns: the steps whose last pick is right."""
    return sum(1 for picks in plan if picks and picks[-1] == "right")


class Zorvik1Test(QuizCase):
    program = "zorvik1"
    next_caption = NEXT

    def assert_start_screen(self):
        q = self.quiz
        super().assert_start_screen(list(q.kinds))  # every control
        self.assertEqual(q.text("Command1"), NEXT)
        return self.question_on_screen()

    def test_mouse_run(self):
        def answer(step, question):
            k = self.right_answer(question)
            for pick in MOUSE_PLAN[step - 1]:
                self.pick_by_mouse(k if pick == "right" else k % 4 + 1)

        self.start()
        self.run_quiz(self.assert_start_screen(), ASKED, answer, "mouse")
        self.assert_result(plan_score(MOUSE_PLAN), ASKED)
        self.assertEqual(self.quiz.shown_controls(),
                         ["Command1", "Label1", "Label2", "Label3", "Label4", "Label5"])
        self.finish("mouse")

    def test_keyboard_run(self):
        self.start()
        self.run_quiz(self.assert_start_screen(), ASKED,
                      lambda step, question: self.pick_by_keys(self.right_answer(question)), "keys")
        self.assert_result(ASKED, ASKED)
        self.assertEqual(self.quiz.focused(), ["Command1"])
        self.assertEqual(self.quiz.text("Command1"), FINISH)
        self.finish("keys", "Return")


if __name__ == "__main__":
    main()

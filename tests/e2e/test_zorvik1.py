#!/usr/bin/env python3
"""zorvik1 on a real display: fifteen questions drawn at random from its bank,
by mouse and by keyboard, up to the result and the end of the program. The
questions come in an order the test cannot know, so it reads each one off the
window and answers it from the bank."""

from e2ecase import QuizCase, RunsOfAskCount, main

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


class Zorvik1Test(RunsOfAskCount, QuizCase):
    program = "zorvik1"
    mouse_score = 10  # the steps whose last pick is right

    def mouse_picks(self, step, question):
        k = self.right_answer(question)
        return [k if pick == "right" else k % 4 + 1 for pick in MOUSE_PLAN[step - 1]]


if __name__ == "__main__":
    main()

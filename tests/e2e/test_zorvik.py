#!/usr/bin/env python3
"""zorvik on a real display: the ten questions in bank order, by mouse and by
keyboard, up to the result and the end of the program."""

from e2ecase import QuizCase, RunsOfAskCount, main

# Picks per question, clicked in turn. A pick stays chosen for the following
# questions until the next pick, though none is shown selected.
MOUSE_PLAN = [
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


class ZorvikTest(RunsOfAskCount, QuizCase):
    program = "zorvik"
    in_bank_order = True
    mouse_score = 6
    finish_key = "space"

    def mouse_picks(self, step, question):
        return MOUSE_PLAN[step - 1]

    def key_after(self, step):
        # Enter and Space both press the main button.
        return "Return" if step % 2 else "space"


if __name__ == "__main__":
    main()

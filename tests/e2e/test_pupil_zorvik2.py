#!/usr/bin/env python3
"""zorvik2 by a blind pupil, with Orca: a refused count, a run of the least
count with three wrong answers, the result and the review, by keys."""

import designs
from e2ecase import main
from pupil import PupilCase

TEXTS = designs.TEXTS["zorvik2"]
PROMPT = TEXTS["prompt"]
LEAST = TEXTS["leastCount"]
REVIEW = designs.design_text("zorvik2", "Command2")


class Zorvik2PupilTest(PupilCase):
    program = "zorvik2"

    def test_zorvik2(self):
        spoken = self.open()
        q = self.quiz
        self.assertSaid(designs.caption(self.program), spoken)
        self.assertSaid(PROMPT, spoken)

        # A refused count: the box is emptied, and the pupil is told.
        spoken = self.press("Tab")
        self.assertSaid(PROMPT, spoken)  # the box is named by its prompt
        self.type(str(LEAST - 1))
        self.press("Tab")
        spoken = self.press("Return")
        self.assertAnnounced("a refused count", spoken)
        q.wait("the box emptied", lambda: q.text("Text1") == "")

        self.press("Tab")
        self.type(str(LEAST))
        self.press("Tab")
        spoken = self.press("Return")
        self.assertAnnounced(f"question {self.number_on_screen()}, the first", spoken)

        wrong, spoken = self.run_questions(LEAST, lambda step, right: right if step in (2, 4) else right % 4 + 1, 4)
        self.assertEqual(len(wrong), 3)
        self.assertAnnounced(f"result 2 of {LEAST}", spoken)

        spoken = self.press("Tab")
        self.assertSaid(REVIEW, spoken)
        spoken = self.press("Return")
        # The title, then the wrongly answered questions in bank order.
        numbers = sorted(designs.number(self.program, question) for question in wrong)
        self.assertSaidAtOnce([TEXTS["reviewTitle"]] + [self.said(f"review line {n}") for n in numbers], spoken)
        self.finish()


if __name__ == "__main__":
    main()

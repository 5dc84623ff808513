#!/usr/bin/env python3
"""zorvik2 by a blind pupil, with Orca: a refused count, a run of the least
count with three wrong answers, the result and the review, by keys."""

import designs
from e2ecase import FINISH, main
from pupil import PupilCase
from said import joined, said_button, said_question, said_result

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
        self.assertSaid(joined([TEXTS["refused"], PROMPT]), spoken)
        q.wait("the box emptied", lambda: q.text("Text1") == "")

        self.press("Tab")
        self.type(str(LEAST))
        self.press("Tab")
        spoken = self.press("Return")
        question, (answers, _) = self.question_and_answers()
        self.assertSaid(joined([said_question(question, answers), said_button(TEXTS["nextCaption"])]), spoken)

        wrong, spoken = self.run_questions(LEAST, lambda step, right: right if step in (2, 4) else right % 4 + 1, 4)
        self.assertSaid(joined([said_result(LEAST - len(wrong), LEAST), said_button(REVIEW),
                                said_button(FINISH)]), spoken)

        spoken = self.press("Tab")
        self.assertSaid(REVIEW, spoken)
        spoken = self.press("Return")
        lines = [f"{question} — {answers[right - 1]}" for question, answers, right
                 in designs.BANKS["zorvik2"] if question in wrong]
        self.assertSaid(joined([TEXTS["reviewTitle"]] + lines), spoken)
        self.finish()


if __name__ == "__main__":
    main()

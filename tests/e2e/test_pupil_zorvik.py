#!/usr/bin/env python3
"""zorvik by a blind pupil, with Orca: the ten questions in order, by keys."""

import designs
from e2ecase import FINISH, main
from pupil import PupilCase
from said import joined, said_button, said_question, said_result

ASKED = designs.TEXTS["zorvik"]["askCount"]


class ZorvikPupilTest(PupilCase):
    program = "zorvik"

    def test_zorvik(self):
        spoken = self.open()
        question, (answers, _) = self.question_and_answers()
        self.assertSaid(designs.caption(self.program), spoken)
        self.assertSaid(said_question(question, answers), spoken)
        wrong, spoken = self.run_questions(ASKED, lambda step, right: right if step % 4 else right % 5 + 1, 5)
        self.assertSaid(joined([said_result(ASKED - len(wrong), ASKED), said_button(FINISH)]), spoken)
        self.finish()


if __name__ == "__main__":
    main()

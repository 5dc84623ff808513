#!/usr/bin/env python3
"""zorvik1 by a blind pupil, with Orca: fifteen questions drawn at random, by keys."""

import designs
from e2ecase import FINISH, main
from pupil import PupilCase
from said import joined, said_button, said_question, said_result

ASKED = designs.TEXTS["zorvik1"]["askCount"]


class Zorvik1PupilTest(PupilCase):
    program = "zorvik1"

    def test_zorvik1(self):
        spoken = self.open()
        question, (answers, _) = self.question_and_answers()
        self.assertSaid(said_question(question, answers), spoken)
        _, spoken = self.run_questions(ASKED, lambda step, right: right, 4)
        self.assertSaid(joined([said_result(ASKED, ASKED), said_button(FINISH)]), spoken)
        self.finish()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""zorvik1 by a blind pupil, with Orca: fifteen questions drawn at random, by keys."""

from pupil import PupilCase, main, said_question


class Zorvik1PupilTest(PupilCase):
    def test_zorvik1(self):
        spoken = self.open("zorvik1")
        question, (answers, _) = self.question_and_answers()
        self.assertSaid(said_question(question, answers), spoken)
        _, spoken = self.run_questions(15, lambda step, right: right, 4)
        self.assertSaid("верных ответов 15 из 15. Кнопка закончить", spoken)
        self.finish()


if __name__ == "__main__":
    main()

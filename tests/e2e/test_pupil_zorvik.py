#!/usr/bin/env python3
"""zorvik by a blind pupil, with Orca: the ten questions in order, by keys."""

from pupil import PupilCase, main, said_question


class ZorvikPupilTest(PupilCase):
    def test_zorvik(self):
        spoken = self.open("zorvik")
        question, (answers, _) = self.question_and_answers()
        self.assertSaid("Тестирование знаний", spoken)
        self.assertSaid(said_question(question, answers), spoken)
        _, spoken = self.run_questions(10, lambda step, right: right if step % 4 else right % 5 + 1, 5)
        self.assertSaid("верных ответов 8 из 10. Кнопка закончить", spoken)
        self.finish()


if __name__ == "__main__":
    main()

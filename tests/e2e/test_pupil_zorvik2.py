#!/usr/bin/env python3
"""zorvik2 by a blind pupil, with Orca: a refused count, a run of five with three
wrong answers, the result and the review, by keys."""

import os

from pupil import PROMPT, REVIEW_TITLE, PupilCase, designs, main, said_question


class Zorvik2PupilTest(PupilCase):
    def test_zorvik2(self):
        spoken = self.open("zorvik2")
        q = self.quiz
        self.assertSaid("Тестирование", spoken)
        self.assertSaid(PROMPT, spoken)

        # A refused count: the box is emptied, and the pupil is told.
        spoken = self.press("Tab")
        self.assertSaid(PROMPT, spoken)  # the box is named by its prompt
        self.type("4")
        self.press("Tab")
        spoken = self.press("Return")
        self.assertSaid("Ввод не принят. " + PROMPT, spoken)
        q.wait("the box emptied", lambda: q.text("Text1") == "")

        self.press("Tab")
        self.type("5")
        self.press("Tab")
        spoken = self.press("Return")
        question, (answers, _) = self.question_and_answers()
        self.assertSaid(said_question(question, answers) + ". Кнопка следующий вопрос", spoken)

        wrong, spoken = self.run_questions(5, lambda step, right: right if step in (2, 4) else right % 4 + 1, 4)
        self.assertSaid("верных ответов 2 из 5. Кнопка Сделать анализ ошибок. Кнопка закончить",
                        spoken)

        spoken = self.press("Tab")
        self.assertSaid("Сделать анализ ошибок", spoken)
        spoken = self.press("Return")
        lines = [f"{question} — {answers[right - 1]}" for question, answers, right
                 in designs.BANKS["zorvik2"] if question in wrong]
        self.assertSaid(REVIEW_TITLE + ". " + ". ".join(lines), spoken)
        self.transcript = self.reader.utterances()
        self.finish()
        if os.environ.get("ZORVIK_TRANSCRIPT"):
            with open(os.environ["ZORVIK_TRANSCRIPT"], "w", encoding="utf-8") as f:
                f.write("\n".join(self.transcript) + "\n")


if __name__ == "__main__":
    main()

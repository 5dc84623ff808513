#!/usr/bin/env python3
"""zorvik1 on a real display: fifteen questions drawn at random from its bank,
by mouse and by keyboard, up to the result and the end of the program. The
questions come in an order the test cannot know, so it reads each one off the
window and answers it from the bank."""

from e2ecase import FINISH, SHOW_RESULT, QuizCase, main

NEXT = "Следующий вопрос"
ASKED = 15


class Zorvik1Test(QuizCase):
    program = "zorvik1"

    def assert_start_screen(self):
        q = self.quiz
        super().assert_start_screen(list(q.kinds))  # every control
        self.assertEqual(q.text("Command1"), NEXT)
        return self.question_on_screen()

    def run_quiz(self, answer, by):
        """Goes through the fifteen questions; answer(step, question) picks on
        each. Gives the questions in the order they came."""
        q = self.quiz
        question = self.assert_start_screen()
        seen = []
        for step in range(1, ASKED + 1):
            seen.append(question)
            self.assertEqual(q.text("Command1"), SHOW_RESULT if step == ASKED else NEXT,
                             f"caption of Command1 on question {step}")
            answer(step, question)
            if step < ASKED:
                question = self.next_question(question, by)
        self.assertEqual(len(set(seen)), ASKED, f"a question came twice: {seen}")
        self.go_on(by)
        return seen

    def test_mouse_run(self):
        # Right on odd steps; on even ones wrong (twice a wrong pick replaced by
        # the right one, which counts), or no pick at all.
        right = 0

        def answer(step, question):
            nonlocal right
            k = self.right_answer(question)
            wrong = k % 4 + 1
            if step % 2:
                self.pick_by_mouse(k)
                right += 1
            elif step in (4, 10):
                self.pick_by_mouse(wrong)
                self.pick_by_mouse(k)
                right += 1
            elif step in (2, 8, 14):
                self.pick_by_mouse(wrong)
            # steps 6 and 12: no pick

        self.start()
        self.run_quiz(answer, "mouse")
        self.assertEqual(right, 10)
        self.assert_result(10, ASKED)
        self.assertEqual(self.quiz.shown_controls(),
                         ["Command1", "Label1", "Label2", "Label3", "Label4", "Label5"])
        self.finish("mouse")

    def test_keyboard_run(self):
        self.start()
        self.run_quiz(lambda step, question: self.pick_by_keys(self.right_answer(question)),
                      "keys")
        self.assert_result(ASKED, ASKED)
        self.assertEqual(self.quiz.focused(), ["Command1"])
        self.assertEqual(self.quiz.text("Command1"), FINISH)
        self.finish("keys", "Return")


if __name__ == "__main__":
    main()

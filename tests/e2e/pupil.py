"""What the screen-reader tests share: each program taken as a blind pupil takes it: the real Orca screen reader,
speaking into a log instead of a sound card, and the keys a pupil uses (Tab,
Shift+Tab, arrows, Space, Return, typing) and nothing else. After each key the
test waits for the speech to settle and checks what was said: each new
question with its answers, the main button's new caption, the result in
reading order, a refused count, the review button and the review's lines.
When a test fails, what the program, Orca and speech-dispatcher wrote and what
was said are shown. Run inside scripts/desktop-session."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import designs  # noqa: E402
from e2ecase import SHOW_RESULT, ProgramCase  # noqa: E402
from said import said_button, said_question  # noqa: E402
from screenreader import ScreenReader  # noqa: E402

RUSSIAN = {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8", "LANGUAGE": "ru"}


class PupilCase(ProgramCase):
    def setUp(self):
        self.reader = ScreenReader().start()
        self.addCleanup(self.reader.stop)
        # The program's cleanup comes first, while the reader's logs are there to show.
        super().setUp()

    def failure_logs(self):
        return super().failure_logs() + self.reader.logs()

    def finish(self):
        """Return on the main button ends the program, with status 0."""
        q = self.quiz
        q.wait("Command1 focused", lambda: q.focused() == ["Command1"])
        q.key("Return")
        self.assert_ends()

    def open(self):
        mark = self.reader.mark()
        self.start(env=RUSSIAN)
        self.reader.wait_for(designs.caption(self.program), since=mark, timeout=20)
        return self.settled(mark)

    def settled(self, mark):
        """All that was said since mark, once the speech has settled, as one text."""
        self.reader.wait_quiet(settle=0.8, timeout=20)
        return " | ".join(self.reader.spoken_since(mark))

    def press(self, *keys):
        """Presses keys one after another and gives what was said."""
        mark = self.reader.mark()
        self.quiz.key(*keys)
        return self.settled(mark)

    def type(self, text):
        mark = self.reader.mark()
        self.quiz.type(text)
        return self.settled(mark)

    def assertSaid(self, expected, spoken):
        self.assertIn(expected, spoken, f"not said: {expected!r}\nsaid: {spoken!r}")

    def question_and_answers(self):
        q = self.quiz
        question = q.text("Label1")
        self.assertIn(question, self.questions)
        return question, self.questions[question]

    def pick(self, k, count):
        """Tab to the first answer, then Down to answer k; back to the main
        button with Tab. Each answer is spoken with its place."""
        spoken = self.press("Tab")
        self.assertSaid(f"1 из {count}", spoken)
        for _ in range(k - 1):
            self.press("Down")
        if k == 1:
            self.press("space")
        self.quiz.wait(f"Option{k} selected", lambda: self.quiz.selected_options() == [f"Option{k}"])
        self.press("Tab")
        self.quiz.wait("the focus back on Command1", lambda: self.quiz.focused() == ["Command1"])

    def run_questions(self, count, answer, answer_count):
        """Answers count questions by keys, checking each new question is said,
        and gives the wrongly answered ones in the order they came."""
        wrong = []
        for step in range(1, count + 1):
            question, (answers, right) = self.question_and_answers()
            k = answer(step, right)
            if k != right:
                wrong.append(question)
            self.pick(k, answer_count)
            spoken = self.press("Return")
            if step < count:
                following, (next_answers, _) = self.question_and_answers()
                self.assertSaid(said_question(following, next_answers), spoken)
                if step + 1 == count:
                    self.assertSaid(said_button(SHOW_RESULT), spoken)
        return wrong, spoken

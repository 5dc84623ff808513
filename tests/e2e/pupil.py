"""What the screen-reader tests share: each program taken as a blind pupil takes it: the real Orca screen reader,
speaking into a log instead of a sound card, and the keys a pupil uses (Tab,
Shift+Tab, arrows, Space, Return, typing) and nothing else. After each key the
test waits for the speech to settle and checks what was said: each new
question with its answers, the main button's new caption, the result in
reading order, a refused count, the review button and the review's lines.
When a test fails, what the program, Orca and speech-dispatcher wrote and what
was said are shown. Run inside scripts/desktop-session."""

import gettext
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import designs  # noqa: E402
from e2ecase import ProgramCase  # noqa: E402
from screenreader import ScreenReader  # noqa: E402

RUSSIAN = {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8", "LANGUAGE": "ru"}


def _radio_states():
    """What Orca says of an option button picked and of one not picked, in its
    Russian: «выбрано», «не выбрано»."""
    t = gettext.translation("orca", localedir="/usr/share/locale", languages=["ru"])
    return t.pgettext("radiobutton", "selected"), t.pgettext("radiobutton", "not selected")


SELECTED, NOT_SELECTED = _radio_states()

# What closes a word in writing, and a screen reader makes a pause of.
PUNCTUATION = ".,:;!?"


def words(text):
    """The words of a text as they are heard, in order: utterances run on
    (" | " stands between two in what was said) and the punctuation that
    closes a word is a pause, not a word."""
    return [w.strip(PUNCTUATION) for w in text.split() if w != "|" and w.strip(PUNCTUATION)]


def heard(text):
    """The words of a text, one space before each and after the last, so that
    a run of whole words is found in it as a string."""
    return f" {' '.join(words(text))} "


def times_heard(expected, spoken):
    """How many times the words of expected come one after another in spoken."""
    said, run = heard(spoken), heard(expected)
    count, at = 0, said.find(run)
    while at != -1:
        count, at = count + 1, said.find(run, at + len(run) - 1)
    return count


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
        """expected is heard, once: its words come one after another in what
        was said, however Orca split it into utterances."""
        self.assertIn(heard(expected), heard(spoken), f"not said: {expected!r}\nsaid: {spoken!r}")
        self.assertEqual(times_heard(expected, spoken), 1, f"said more than once: {expected!r}\nsaid: {spoken!r}")

    def assertAnnounced(self, moment, spoken):
        """What the program says at the moment (its data file) is heard once,
        and as written: Orca speaks an announcement as one utterance, keeping
        its punctuation (where its sentences part), however it spaces it."""
        expected = self.said(moment)
        self.assertSaid(expected, spoken)
        self.assertIn(" ".join(expected.split()), " ".join(spoken.split()),
                      f"not said as written: {expected!r}\nsaid: {spoken!r}")

    def assertSaidAtOnce(self, expected, spoken):
        """Each of expected is heard, one right after another, once: as words,
        with nothing between them, however they are set apart."""
        self.assertSaid(" ".join(expected), spoken)

    def assertSaidInOrder(self, expected, spoken):
        """Each of expected is heard, in this order, with other words between
        them or none."""
        said, at = heard(spoken), 0
        for text in expected:
            found = said.find(heard(text), at)
            self.assertNotEqual(found, -1, f"not said in order: {expected!r}, at {text!r}\nsaid: {spoken!r}")
            at = found + len(heard(text)) - 1

    def question_and_answers(self):
        q = self.quiz
        question = q.text("Label1")
        self.assertIn(question, self.questions)
        return question, self.questions[question]

    def said(self, moment):
        """What the program says at a moment, as its data file has it."""
        return designs.said(self.program, moment)

    def number_on_screen(self):
        """The number in the typed bank of the question on screen."""
        question, _ = self.question_and_answers()
        return designs.number(self.program, question)

    def pick(self, k, count):
        """Tab to the first answer, then Down to answer k; back to the main
        button with Tab. Each answer is spoken with its place, and each that
        Down comes to is said to be picked, never «не выбрано»."""
        spoken = self.press("Tab")
        self.assertSaid(f"1 из {count}", spoken)
        for place in range(2, k + 1):
            spoken = self.press("Down")
            # As "автограф. | выбрано радио-кнопка | 2 из 4." (Orca 43) or
            # "автограф. выбрано радио-кнопка 2 из 4." (Orca 48).
            self.assertSaidInOrder([self.quiz.text(f"Option{place}"), SELECTED, f"{place} из {count}"], spoken)
            self.assertNotIn(heard(NOT_SELECTED), heard(spoken),
                             f"an arrow key came to an answer not picked: {spoken!r}")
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
                n = self.number_on_screen()
                self.assertAnnounced(f"question {n}, the last" if step + 1 == count else f"question {n}", spoken)
        return wrong, spoken


class RunByKeys:
    """A whole run of zorvik or zorvik1 by keys, for a PupilCase: each
    program's test says which steps it answers wrongly and what the result
    then says. (Not a test case of its own, so that it runs only as one
    program's.)"""

    wrong_steps = ()  # the steps answered wrongly; set by each test class
    result = None  # the moment of the result; set by each test class

    def test_run_by_keys(self):
        spoken = self.open()
        self.assertSaid(designs.caption(self.program), spoken)
        self.assertAnnounced(f"question {self.number_on_screen()}", spoken)
        options = len(self.bank[0][1])
        wrong, spoken = self.run_questions(
            designs.TEXTS[self.program]["askCount"],
            lambda step, right: right % options + 1 if step in self.wrong_steps else right, options)
        self.assertEqual(len(wrong), len(self.wrong_steps))
        self.assertAnnounced(self.result, spoken)
        self.finish()

"""What a window tells assistive technology of each change on it, as the tests
expect it: the pieces of one action joined as sentences, a new question with
its numbered answers, a button that came to show or was relabelled, the result
in reading order. The screen-reader tests on Linux (Orca) and on Windows (the
UI Automation stand-in under Wine) both check against these."""

import designs

BUTTON = "Кнопка"  # said before the caption of a button that came to show or was relabelled


def joined(pieces):
    """Pieces of one announcement follow one another as sentences."""
    text = ""
    for piece in pieces:
        if not piece:
            continue
        if text:
            text += " " if text[-1] in ".?!" else ". "
        text += piece
    return text


def said_question(question, answers):
    """A new question: its text, then its answers with their numbers."""
    return joined([question, ". ".join(f"{k} {a}" for k, a in enumerate(answers, start=1))])


def said_button(caption):
    return f"{BUTTON} {caption}"


def said_result(score, count):
    """The result labels in reading order."""
    shared = designs.SHARED
    return f"{shared['resultWords']} {score} {shared['outOf']} {count}"


def _as_written():
    """The rules above give the announcements written out in full in
    tests/data/said.json, so that a wrong rule cannot agree with itself."""
    said, shared = designs.SAID, designs.SHARED
    bank = {program: rows for program, rows in designs.BANK_ROWS.items()}

    def question(program, n):
        return said_question(bank[program][n - 1]["question"], bank[program][n - 1]["answers"])

    made = {
        ("zorvik", "question 1"): question("zorvik", 1),
        ("zorvik", "question 10, the last"):
            joined([question("zorvik", 10), said_button(shared["showResultCaption"])]),
        ("zorvik", "result 1 of 10"): joined([said_result(1, 10), said_button(shared["finishCaption"])]),
        ("zorvik2", "question 15"): question("zorvik2", 15),
        ("zorvik2", "a refused count"):
            joined([designs.TEXTS["zorvik2"]["refused"], designs.TEXTS["zorvik2"]["prompt"]]),
    }
    for (program, moment), text in made.items():
        if text != said[program][moment]:
            raise AssertionError(f"said.py makes {text!r} for {program}, {moment}; "
                                 f"tests/data/said.json has {said[program][moment]!r}")


_as_written()

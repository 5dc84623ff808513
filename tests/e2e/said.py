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

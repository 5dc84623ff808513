"""The programs' windows, their banks, the texts they show at run time and what
they say, as the tests know them: tests/data/<program>.json for each program
and tests/data/shared.json for the texts they all show, typed independently
of the tables the programs are built from and read by the unit tests too.
Places and sizes are in twips from the top-left corner of the client area (15
twips to a pixel at 96 dots per inch)."""

import glob
import json
import math
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
TWIPS_PER_PIXEL = 15


def _load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


# program -> {"window", "bank", "texts", "said"}: every data file but the shared one.
_PROGRAMS = {os.path.splitext(os.path.basename(path))[0]: _load(path)
             for path in sorted(glob.glob(os.path.join(DATA, "*.json")))
             if os.path.basename(path) != "shared.json"}

WINDOWS = {program: data["window"] for program, data in _PROGRAMS.items()}
BANK_ROWS = {program: data["bank"] for program, data in _PROGRAMS.items()}  # [{"question", "answers", "right"}]
SAID = {program: data["said"] for program, data in _PROGRAMS.items()}  # moment -> an announcement, in full

# The run-time texts every program shows (captions of the main button, the
# words of the result), and each program's own: askCount, and for zorvik2 the
# count's bounds, its prompt, the refusal, the captions and the review's title.
SHARED = _load(os.path.join(DATA, "shared.json"))["texts"]
TEXTS = {program: data["texts"] for program, data in _PROGRAMS.items()}

# program -> [(question, (answer 1, ..., answer K), number of the right answer)]
BANKS = {program: [(q["question"], tuple(q["answers"]), q["right"]) for q in bank]
         for program, bank in BANK_ROWS.items()}


def said(program, moment):
    """What the program says at a moment of a run, written out in full in its
    data file; a moment it does not hold is an error, never an empty text."""
    try:
        return SAID[program][moment]
    except KeyError:
        raise KeyError(f"tests/data/{program}.json says nothing at {moment!r}") from None


def number(program, question):
    """The number of a question in the program's typed bank, from its text."""
    return next(n for n, q in enumerate(BANK_ROWS[program], start=1) if q["question"] == question)


def controls(program):
    """The controls of a program's window in tab order: dicts with name, kind
    (label, option, command, textbox), left, top, width, height, text, shown,
    tabIndex."""
    return WINDOWS[program]["controls"]


def _q_round(value):
    # Qt's qRound: to the nearest whole number, halves away from zero.
    return int(value + math.copysign(0.5, value))


def pixels(twips, scale=1):
    """A length of the design in pixels as the window makes it: to the nearest
    device-independent pixel, halves away from zero (quizwindow/controldesign.h);
    at a scale factor, those pixels scaled, to the nearest again."""
    return _q_round(_q_round(twips / TWIPS_PER_PIXEL) * scale)


def box(program, control, scale=1):
    """A control's box from the client area's top-left, as (left, top, width,
    height) in pixels: each of the design's four lengths in device-independent
    pixels, the edges scaled."""
    c = next(c for c in controls(program) if c["name"] == control)
    left, top = pixels(c["left"]), pixels(c["top"])
    right, bottom = left + pixels(c["width"]), top + pixels(c["height"])
    x, y = _q_round(left * scale), _q_round(top * scale)
    return x, y, _q_round(right * scale) - x, _q_round(bottom * scale) - y


def client_size(program, scale=1):
    """The size of the window's client area in pixels."""
    window = WINDOWS[program]
    return pixels(window["width"], scale), pixels(window["height"], scale)


def caption(program):
    return WINDOWS[program]["caption"]


def design_text(program, control):
    """The text a control has at design time."""
    return next(c["text"] for c in controls(program) if c["name"] == control)

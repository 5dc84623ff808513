"""The three windows, their banks and the texts they show at run time as the
tests know them: tests/data/*.json, typed independently of the tables the
programs are built from and read by the unit tests too. Places and sizes are in twips from the top-left corner of the
client area (15 twips to a pixel at 96 dots per inch)."""

import json
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
TWIPS_PER_PIXEL = 15

with open(os.path.join(DATA, "windows.json"), encoding="utf-8") as f:
    WINDOWS = json.load(f)
with open(os.path.join(DATA, "banks.json"), encoding="utf-8") as f:
    BANK_ROWS = json.load(f)  # program -> [{"question", "answers", "right"}], as typed
with open(os.path.join(DATA, "texts.json"), encoding="utf-8") as f:
    _TEXTS = json.load(f)
with open(os.path.join(DATA, "said.json"), encoding="utf-8") as f:
    SAID = json.load(f)  # program -> moment -> an announcement, written out in full

# The run-time texts every program shows (captions of the main button, the
# words of the result), and each program's own: askCount, and for zorvik2 the
# count's bounds, its prompt, the refusal, the captions and the review's title.
SHARED = _TEXTS["shared"]
TEXTS = {program: texts for program, texts in _TEXTS.items() if program != "shared"}

# program -> [(question, (answer 1, ..., answer K), number of the right answer)]
BANKS = {program: [(q["question"], tuple(q["answers"]), q["right"]) for q in bank]
         for program, bank in BANK_ROWS.items()}


def controls(program):
    """The controls of a program's window in tab order: dicts with name, kind
    (label, option, command, textbox), left, top, width, height, text, shown,
    tabIndex."""
    return WINDOWS[program]["controls"]


def client_size(program):
    """The size of the window's client area in pixels."""
    window = WINDOWS[program]
    return window["width"] // TWIPS_PER_PIXEL, window["height"] // TWIPS_PER_PIXEL


def caption(program):
    return WINDOWS[program]["caption"]


def design_text(program, control):
    """The text a control has at design time."""
    return next(c["text"] for c in controls(program) if c["name"] == control)

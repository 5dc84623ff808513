"""Checks on a screenshot of a window, as properties of what is drawn: ink is
every pixel that differs clearly from the window's background (its most
common colour). A text that does not fit its box is cut where the box ends, so
its ink reaches the box's last column or row; a text that fits leaves them
clear. Screenshots are taken and read with ImageMagick."""

import hashlib
import subprocess
import time


class Failure(Exception):
    pass


INK = 60  # the least difference from the background, summed over the channels, that is ink


class Image:
    def __init__(self, path):
        self.path = path
        size = subprocess.check_output(["identify", "-format", "%w %h", path], text=True)
        self.width, self.height = (int(v) for v in size.split())
        self.rgb = subprocess.check_output(["convert", path, "-depth", "8", "rgb:-"])
        counts = {}
        for i in range(0, len(self.rgb), 3 * 7):  # a sample is enough for the most common colour
            key = self.rgb[i:i + 3]
            counts[key] = counts.get(key, 0) + 1
        self.background = tuple(max(counts, key=counts.get))

    def ink(self, x, y):
        i = 3 * (y * self.width + x)
        r, g, b = self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]
        br, bg, bb = self.background
        return abs(r - br) + abs(g - bg) + abs(b - bb) >= INK

    def ink_in(self, left, top, right, bottom):
        """The inked pixels in [left, right) x [top, bottom)."""
        return [(x, y) for y in range(max(top, 0), min(bottom, self.height))
                for x in range(max(left, 0), min(right, self.width)) if self.ink(x, y)]


def capture(window):
    """A screenshot of WINDOW as PNG, and a digest of its pixels."""
    data = subprocess.check_output(["import", "-window", window, "png:-"], stderr=subprocess.DEVNULL)
    return data, hashlib.md5(subprocess.check_output(["convert", "png:-", "rgb:-"], input=data)).hexdigest()


def settle_and_capture(window, path, limit=20):
    """Saves a screenshot of WINDOW once two in a row are the same."""
    last = None
    end = time.monotonic() + limit
    while time.monotonic() < end:
        data, digest = capture(window)
        if digest == last:
            with open(path, "wb") as f:
                f.write(data)
            return
        last = digest
        time.sleep(0.15)
    raise Failure(f"the window did not settle for a screenshot ({path})")


def no_text_cut(path, boxes):
    """Each box (name, (left, top, width, height)) holds ink, none of it in
    its last column or row. A button's bevel is its own: its text is looked
    for within the bevel, where the focus frame does not reach."""
    image = Image(path)
    for name, (left, top, w, h) in boxes:
        if name.startswith("Command"):
            inset = max(3, round(h * 0.15))
            left, top, w, h = left + inset, top + inset, w - 2 * inset, h - 2 * inset
        inked = image.ink_in(left, top, left + w, top + h)
        if not inked:
            raise Failure(f"{path}: no text in {name}")
        right_edge = [p for p in inked if p[0] == left + w - 1]
        bottom_edge = [p for p in inked if p[1] == top + h - 1]
        if name.startswith("Command"):
            # The text stands in the middle of the button, clear of both sides.
            xs = [x for x, _ in inked]
            if min(xs) <= left or max(xs) >= left + w - 1:
                raise Failure(f"{path}: the caption of {name} reaches the button's sides")
        elif right_edge or bottom_edge:
            edge = "right" if right_edge else "bottom"
            raise Failure(f"{path}: the text of {name} is cut at its box's {edge} edge")


def printed_lines_inside(path, buttons_top, controls, margin=2):
    """The printed lines stand inside the window, above the buttons: ink above
    the buttons' top, none in the window's last columns, and none below the
    buttons' top but within the boxes of the controls there (CONTROLS, as
    left, top, width, height)."""
    image = Image(path)
    if not image.ink_in(0, 0, image.width, buttons_top):
        raise Failure(f"{path}: nothing printed above the buttons")
    if image.ink_in(image.width - margin, 0, image.width, image.height):
        raise Failure(f"{path}: the printed lines reach the window's right edge")

    def in_a_control(x, y):
        return any(left <= x < left + w and top <= y < top + h for left, top, w, h in controls)

    below = [p for p in image.ink_in(0, buttons_top, image.width, image.height) if not in_a_control(*p)]
    if below:
        raise Failure(f"{path}: the printed lines reach below the buttons' top (ink at {below[0]})")

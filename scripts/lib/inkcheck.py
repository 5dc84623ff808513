"""Checks on a screenshot of a window, as properties of what is drawn: ink is
every pixel that differs clearly from the window's background (its most
common colour). A text that does not fit its box is cut where the box ends, so
its ink reaches the box's last column or row; a text that fits leaves them
clear. Screenshots are read with Pillow."""

from statistics import median_low as median

from PIL import Image, ImageChops, ImageDraw, ImageMath


class Failure(Exception):
    pass


INK = 60  # the least difference from the background, summed over the channels, that is ink


class Ink:
    """The ink of a screenshot: a mask with the inked pixels set."""

    def __init__(self, path):
        image = Image.open(path).convert("RGB")
        self.width, self.height = image.size
        _, background = max(image.getcolors(self.width * self.height))
        difference = ImageChops.difference(image, Image.new("RGB", image.size, background))
        r, g, b = difference.split()
        self.mask = ImageMath.eval("convert((r + g + b >= ink) * 255, 'L')", r=r, g=g, b=b, ink=INK)

    def bounds(self, left, top, right, bottom):
        """The bounds (left, top, right, bottom) of the ink in [left, right) x
        [top, bottom), or None when there is none; outside the screenshot
        there is no ink."""
        found = right > left and bottom > top and self.mask.crop((left, top, right, bottom)).getbbox()
        return found and (left + found[0], top + found[1], left + found[2], top + found[3])

    def beside_first(self, left, top, right, bottom):
        """Whether [left, right) x [top, bottom) holds ink right of its first
        inked columns and a clear column after them: an option's text beside
        its indicator."""
        inked = [self.bounds(x, top, x + 1, bottom) is not None for x in range(left, right)]
        first = inked.index(True) if True in inked else len(inked)
        gap = inked.index(False, first) if False in inked[first:] else len(inked)
        return True in inked[gap:]

    def without(self, boxes):
        """The ink outside BOXES (left, top, width, height)."""
        rest = Ink.__new__(Ink)
        rest.width, rest.height, rest.mask = self.width, self.height, self.mask.copy()
        draw = ImageDraw.Draw(rest.mask)
        for left, top, w, h in boxes:
            if w > 0 and h > 0:
                draw.rectangle((left, top, left + w - 1, top + h - 1), fill=0)
        return rest

    def first(self, left, top, right, bottom):
        """The first inked pixel in [left, right) x [top, bottom), row by row."""
        found = self.bounds(left, top, right, bottom)
        if not found:
            return None
        row = found[1]
        return self.bounds(left, row, right, row + 1)[0], row


def no_text_cut(path, boxes):
    """Each box (name, (left, top, width, height)) holds ink, none of it in
    its last column or row. A button's bevel is its own: its text is looked
    for within the bevel, where the focus frame does not reach."""
    ink = Ink(path)
    for name, (left, top, w, h) in boxes:
        if name.startswith("Command"):
            inset = max(3, round(h * 0.15))
            left, top, w, h = left + inset, top + inset, w - 2 * inset, h - 2 * inset
        found = ink.bounds(left, top, left + w, top + h)
        if not found:
            raise Failure(f"{path}: no text in {name}")
        ink_left, _, ink_right, ink_bottom = found
        if name.startswith("Option") and not ink.beside_first(left, top, left + w, top + h):
            raise Failure(f"{path}: no text in {name} beside its indicator")
        if name.startswith("Command"):
            # The text stands in the middle of the button, clear of both sides.
            if ink_left <= left or ink_right >= left + w:
                raise Failure(f"{path}: the caption of {name} reaches the button's sides")
        elif ink_right == left + w or ink_bottom == top + h:
            edge = "right" if ink_right == left + w else "bottom"
            raise Failure(f"{path}: the text of {name} is cut at its box's {edge} edge")


def printed_lines_inside(path, buttons_top, controls, margin=2):
    """The printed lines stand inside the window, above the buttons: ink above
    the buttons' top, none in the window's last columns, and none below the
    buttons' top but within the boxes of the controls there (CONTROLS, as
    left, top, width, height)."""
    ink = Ink(path)
    if not ink.bounds(0, 0, ink.width, buttons_top):
        raise Failure(f"{path}: nothing printed above the buttons")
    if ink.bounds(ink.width - margin, 0, ink.width, ink.height):
        raise Failure(f"{path}: the printed lines reach the window's right edge")
    below = ink.without(controls).first(0, buttons_top, ink.width, ink.height)
    if below:
        raise Failure(f"{path}: the printed lines reach below the buttons' top (ink at {below})")
    lines_at_their_size(path, ink, buttons_top)


FILLED = 0.65  # the least part of the distance from line to line that a line's letters take


def lines_at_their_size(path, ink, bottom):
    """The printed lines are drawn at the size they are spaced for: in any
    font most lines' letters, capitals and descenders, take about three
    quarters of the distance from one line to the next; a text drawn smaller
    than its lines (another font's letters in the lines of one that is
    missing) takes about half."""
    bands, top = [], None
    for y in range(bottom + 1):
        inked = y < bottom and ink.bounds(0, y, ink.width, y + 1) is not None
        if inked and top is None:
            top = y
        elif not inked and top is not None:
            bands.append((top, y - top))
            top = None
    if len(bands) < 2:
        return
    # The middle line by each measure: a line without capitals or descenders
    # is lower than most.
    pitch = median(b[0] - a[0] for a, b in zip(bands, bands[1:]))
    height = median(h for _, h in bands)
    if height < FILLED * pitch:
        raise Failure(f"{path}: the printed lines are {height} pixels high, {pitch} apart: "
                      "drawn at another size than their lines are spaced for")

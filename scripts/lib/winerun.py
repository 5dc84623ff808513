#!/usr/bin/python3
"""Runs one of the programs of a Windows folder under Wine, on the X display it
is started on (by scripts/desktop-session), and drives it with real X input at
the places of its window design (tests/data/<program>.json): starts it in the
prefix WINEPREFIX names, finds its window by process, waits until the window
settles, clicks or types, takes screenshots, and ends the prefix's processes.

As a script, it runs the program PROGRAM of the Windows folder FOLDER and
clicks a whole run through with no answer picked (click_through), printing
each check passed as a line "ok: PROGRAM: TEXT" and ending with status 1 on
the first that fails, saying why; or prints the title of the window a Windows
program (an installer) opens; or starts a Windows program, prints "started"
once its window shows, and returns when the program ends (as the prefix's
server is ended from outside):
  scripts/lib/winerun.py click-through PROGRAM FOLDER SCREENSHOT
  scripts/lib/winerun.py title EXE
  scripts/lib/winerun.py start EXE
"""

import io
import os
import subprocess
import sys

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))

import designs  # noqa: E402  (found beside the end-to-end tests, whose facts they are)
from waiting import TimedOut, steady, wait_until  # noqa: E402


class Failure(Exception):
    pass


def xdotool(*args):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
    return result.stdout


class WineProgram:
    """A Windows program EXE run under Wine from its folder, at a scale factor:
    its window's pixels per pixel of the design at 96 dpi. Its window design is
    the one of the program named as the file."""

    def __init__(self, exe, scale=1, env=None):
        self.program = os.path.basename(exe).removesuffix(".exe")
        self.scale = scale
        self.env = dict(os.environ, **(env or {}))
        self.env.pop("WINEPATH", None)
        self.env.setdefault("WINEDEBUG", "-all")
        self.process = subprocess.Popen(["wine", os.path.basename(exe)], cwd=os.path.dirname(os.path.abspath(exe)),
                                        env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = None

    def wait(self, what, condition, timeout=20, interval=0.05):
        """Waits for condition(), while the program runs."""

        def running_condition():
            if self.process.poll() is not None:
                raise Failure(f"the program ended while waiting for {what}")
            return condition()

        try:
            return wait_until(running_condition, timeout, interval)
        except TimedOut:
            raise Failure(f"no {what} after {timeout} s") from None

    # -- the window

    def find_window(self, timeout=60):
        """Waits for the program's window; gives its client area's size."""
        def found():
            result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                    capture_output=True, text=True)
            return result.stdout.split()[:1]

        self.window = self.wait("window", found, timeout)[0]
        info = subprocess.check_output(["xwininfo", "-id", self.window], text=True)
        value = {k.strip(): v.strip() for k, v in (line.split(":", 1) for line in info.splitlines() if ":" in line)}
        self.origin = int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"])
        self.size = int(value["Width"]), int(value["Height"])
        return self.size

    def title(self):
        return xdotool("getwindowname", self.window).strip()

    def capture(self):
        """A screenshot of the window."""
        png = subprocess.check_output(["import", "-window", self.window, "png:-"], stderr=subprocess.DEVNULL)
        return Image.open(io.BytesIO(png)).convert("RGB")

    def settled(self, what="settled window", timeout=20):
        """A screenshot of the window, once two in a row are the same."""
        last = []

        def sample():
            last[:] = [self.capture()]
            return last[0].tobytes()

        self.wait(what, steady(sample), timeout, interval=0.15)
        return last[0]

    def screenshot(self, path, timeout=20):
        """Saves a screenshot of the window, once it has settled."""
        self.settled(f"settled window for the screenshot {path}", timeout).save(path)
        return path

    def wait_change(self, what, before, timeout=20):
        """Waits for the window to show other than the screenshot BEFORE."""
        before = before.tobytes()
        self.wait(what, lambda: self.capture().tobytes() != before, timeout)

    # -- input at the design's places

    def box(self, control):
        return designs.box(self.program, control, self.scale)

    def point(self, control):
        """The centre of a control on the screen."""
        left, top, w, h = self.box(control)
        return self.origin[0] + left + w // 2, self.origin[1] + top + h // 2

    def move(self, control):
        xdotool("mousemove", *self.point(control))

    def click(self, control):
        xdotool("mousemove", *self.point(control), "click", 1)

    def type(self, text):
        xdotool("type", "--delay", 20, text)

    # -- the end

    def wait_exit(self, timeout=20):
        """The program's exit status, once it has ended."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def end(self):
        """Ends the program, if it still runs, and Wine's own processes of the
        prefix (explorer.exe, the server)."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)


def click_through(program, folder, screenshot):
    """Clicks a whole run through with no answer picked, hovering over each
    control until the window settles, and clicking until it changes. Checks
    the client area's size, the review's title (zorvik2), that the screenshot
    of the last screen before the end is not blank, and that the program ends
    with status 0 on the last click. Gives each check passed as a line."""
    facts = designs.TEXTS[program]
    clicks = facts.get("askCount", facts.get("mostCount"))
    run = WineProgram(os.path.join(folder, "bin", program + ".exe"))

    def click(control, what):
        run.move(control)
        before = run.settled(f"settled window before clicking {what}")
        xdotool("click", 1)
        run.wait_change(f"change after clicking {what}", before)

    try:
        size, expected = run.find_window(), designs.client_size(program)
        if size != expected:
            raise Failure(f"client area {size[0]}x{size[1]}, not {expected[0]}x{expected[1]}")
        yield f"client area {expected[0]}x{expected[1]}"
        if program == "zorvik2":
            click("Text1", "the count box")
            before = run.capture()
            run.type(str(clicks))
            run.wait_change("the typed count", before)
            click("Command1", "Command1 (start)")
        for n in range(1, clicks + 1):
            click("Command1", f"Command1 ({n} of {clicks})")
        if program == "zorvik2":
            click("Command2", "Command2 (the review)")
            run.wait("review title", lambda: run.title() == facts["reviewTitle"])
            yield "the review's title"
        if all(low == high for low, high in Image.open(run.screenshot(screenshot)).getextrema()):
            raise Failure(f"the screenshot {screenshot} is blank")
        yield f"screenshot {screenshot}"
        if run.process.poll() is not None:
            raise Failure("the program ended before the last click")
        run.click("Command1")
        status = run.wait_exit()
        if status is None:
            raise Failure("the program did not end on the last click")
        if status != 0:
            raise Failure(f"the program ended with exit status {status}")
        yield "ended with exit status 0 on the last click"
    finally:
        run.end()


def shown(exe, timeout):
    """The Windows program EXE started, once its window shows; ended when it
    has not shown after TIMEOUT seconds."""
    run = WineProgram(exe)
    try:
        run.find_window(timeout)
    except Failure:
        run.end()
        raise
    return run


def window_title(exe, timeout=30):
    run = shown(exe, timeout)
    try:
        return run.title()
    finally:
        run.end()


def start(exe, timeout=60):
    run = shown(exe, timeout)
    print("started", flush=True)
    return run.process.wait()


def main():
    command, args = sys.argv[1:2], sys.argv[2:]
    try:
        if command == ["start"] and len(args) == 1:
            sys.exit(start(*args))
        if command == ["title"] and len(args) == 1:
            print(window_title(*args))
            return
        if command == ["click-through"] and len(args) == 3:
            program = args[0]
            if program not in designs.TEXTS:
                sys.exit(f"winerun click-through: unknown program {program}")
            for passed in click_through(*args):
                print(f"ok: {program}: {passed}", flush=True)
            return
    except Failure as failure:
        sys.exit(f"winerun {' '.join(command + args[:1])}: {failure}")
    sys.exit(__doc__.rsplit("\n\n", 1)[-1])


if __name__ == "__main__":
    main()

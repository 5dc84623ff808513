"""Driving a built quiz program on a real X display, as a person would.

Runs inside scripts/desktop-session, which gives a private X server and D-Bus
session (the accessibility bus starts on demand). A Quiz is one running
program: what its window shows is read through AT-SPI, and input goes in as
real X events through xdotool (mouse clicks at a control's place, keys).

Every wait polls against a deadline; nothing sleeps a fixed time.
"""

import os
import subprocess
import tempfile

import pyatspi

import designs
from waiting import TimedOut, wait_until

BUILD_DIR = os.environ.get("ZORVIK_BUILD_DIR") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "dev"
)

ROLES = {
    "label": {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC},
    "option": {pyatspi.ROLE_RADIO_BUTTON},
    "command": {pyatspi.ROLE_PUSH_BUTTON},
    "textbox": {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT},
}


class Failure(AssertionError):
    pass


def wait_for(what, probe, timeout=10.0, interval=0.02):
    """Polls probe() until it gives a true value, which is returned; fails with
    `what` and the last value seen once the deadline has passed."""
    seen = [None]

    def condition():
        try:
            seen[0] = probe()
        except Failure:
            raise
        except Exception as error:  # the tree may change under a probe
            seen[0] = error
            return None
        return seen[0]

    try:
        return wait_until(condition, timeout, interval)
    except TimedOut:
        raise Failure(f"timed out waiting for {what}; last seen: {seen[0]!r}") from None


def xdotool(*args):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                            timeout=20)
    if result.returncode != 0:
        raise Failure(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
    return result.stdout


def has(accessible, state):
    return accessible.getState().contains(state)


class Quiz:
    """One running quiz program and its window.

    Controls are known by their design names. A control is recognised by its
    role and by the design box that the middle of its accessible extents falls
    in; a hidden control has no extents, so it is recognised the first time it
    shows and counts as hidden until then.
    """

    def __init__(self, program, scale=1, env=None):
        # Input goes in as real X events: never onto the desktop one works on.
        if not os.environ.get("ZORVIK_DESKTOP_SESSION"):
            raise Failure("run the end-to-end tests inside scripts/desktop-session")
        self.name = program
        self.design = designs.controls(program)
        self.kinds = {c["name"]: c["kind"] for c in self.design}
        self.scale = scale
        self.controls = {}
        path = os.path.join(BUILD_DIR, program, program)
        if not os.access(path, os.X_OK):
            raise Failure(f"{path} is not built")
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb", **(env or {}))
        if scale != 1:
            environment["QT_SCALE_FACTOR"] = str(scale)
        self._output = tempfile.TemporaryFile()
        self.process = subprocess.Popen([path], env=environment, stdin=subprocess.DEVNULL,
                                        stdout=self._output, stderr=subprocess.STDOUT)
        try:
            self._attach()
        except Failure as failure:
            self.kill()
            raise Failure(f"{failure}\n--- output of {program}:\n{self.log()}") from None

    # --- life -----------------------------------------------------------------

    def _attach(self):
        self.app = wait_for(f"{self.name} on the accessibility bus", self._find_app, timeout=20)
        self.app.set_cache_mask(0)  # every read goes to the program
        self.frame = wait_for(f"the window of {self.name}", self._find_frame)
        self.window_id = wait_for(
            f"the X window of {self.name}",
            lambda: xdotool("search", "--onlyvisible", "--pid", self.process.pid).split(),
        )[-1]
        wait_for(f"the controls of {self.name}",
                 lambda: self._scan(strict=True) and "Command1" in self.controls)
        # No window manager gives the new window the keyboard focus: give it.
        xdotool("windowfocus", "--sync", self.window_id)
        wait_for(f"{self.name} to be the active window",
                 lambda: has(self.frame, pyatspi.STATE_ACTIVE))

    def _find_app(self):
        if self.process.poll() is not None:
            raise Failure(f"{self.name} ended at start with status {self.process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def _find_frame(self):
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and has(child, pyatspi.STATE_SHOWING):
                return child
        return None

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{self.name} is still running {timeout} s later") from None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def log(self):
        """What the program has written to its standard output and error."""
        self._output.seek(0)
        return self._output.read().decode("utf-8", "replace")

    # --- reading the window -----------------------------------------------------

    def _children(self):
        return [self.frame.getChildAtIndex(i) for i in range(self.frame.childCount)]

    def _origin(self):
        return self.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def _scan(self, strict=False):
        """Names the children of the window that show, by their design boxes.
        With strict, a child on screen outside every box is an error."""
        origin = self._origin()
        known = {a.path for a in self.controls.values()}
        for child in self._children():
            if child.path in known:
                continue
            box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.width <= 0 or box.height <= 0:
                continue
            cx = (box.x - origin.x + box.width / 2) * designs.TWIPS_PER_PIXEL
            cy = (box.y - origin.y + box.height / 2) * designs.TWIPS_PER_PIXEL
            role = child.getRole()
            name = next((c["name"] for c in self.design
                         if role in ROLES[c["kind"]]
                         and c["left"] <= cx <= c["left"] + c["width"]
                         and c["top"] <= cy <= c["top"] + c["height"]), None)
            if name is None:
                if strict:
                    raise Failure(f"{child.getRoleName()} {child.name!r} at {box.x - origin.x}, "
                                  f"{box.y - origin.y} stands in no control's box")
                continue
            if name in self.controls:
                raise Failure(f"two controls in the box of {name}")
            self.controls[name] = child
        return True

    def _control(self, control):
        if control not in self.kinds:
            raise Failure(f"{self.name} has no control {control}")
        if control not in self.controls:
            self._scan()
        return self.controls.get(control)

    def title(self):
        return self.frame.name

    def text(self, control):
        """The text a control shows (a text box: what is typed in it)."""
        accessible = self._control(control)
        if accessible is None:
            raise Failure(f"{control} has not been on screen")
        if self.kinds[control] == "textbox":
            t = accessible.queryText()
            return t.getText(0, t.characterCount)
        return accessible.name

    def texts(self, *controls):
        return [self.text(c) for c in controls]

    def showing(self, control):
        accessible = self._control(control)
        if accessible is not None:
            return has(accessible, pyatspi.STATE_SHOWING)
        # Not seen yet: it must be there, hidden.
        roles = ROLES[self.kinds[control]]
        known = {a.path for a in self.controls.values()}
        if not any(c.getRole() in roles and c.path not in known
                   and not has(c, pyatspi.STATE_SHOWING) for c in self._children()):
            raise Failure(f"{control} is not in the window at all")
        return False

    def shown_controls(self):
        """The design names of the controls on screen, in tab order."""
        return [c for c in self.kinds if self.showing(c)]

    def checked(self, control):
        accessible = self._control(control)
        return accessible is not None and has(accessible, pyatspi.STATE_CHECKED)

    def options(self):
        return [name for name, kind in self.kinds.items() if kind == "option"]

    def selected_options(self):
        return [c for c in self.options() if self.checked(c)]

    def focused(self):
        return [c for c, a in self.controls.items() if has(a, pyatspi.STATE_FOCUSED)]

    def answers_shown(self):
        return [self.text(c) for c in self.options()]

    def printed_lines(self):
        """The lines printed onto the window, top to bottom, as (text, top, height)
        in the window's pixels before any scaling."""
        self._scan()
        known = {a.path for a in self.controls.values()}
        origin = self._origin()
        lines = []
        for child in self._children():
            if child.path in known or child.getRole() not in ROLES["label"]:
                continue
            if not has(child, pyatspi.STATE_SHOWING):
                continue
            box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.width <= 0 or box.height <= 0:
                continue
            lines.append((child.name, box.y - origin.y, box.height))
        return sorted(lines, key=lambda line: line[1])

    def geometry(self, control):
        """A control's box relative to the client area, in the window's pixels
        before any scaling."""
        origin = self._origin()
        box = self._control(control).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (box.x - origin.x, box.y - origin.y, box.width, box.height)

    def client_size(self):
        box = self._origin()
        return box.width, box.height

    # --- input ------------------------------------------------------------------

    def click(self, control, button=1):
        """A mouse click in the middle of the control's box on screen."""
        if not self.showing(control):
            raise Failure(f"{control} is not on screen to be clicked")
        box = self._control(control).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        # The accessible places are in pixels before scaling; the screen's are after.
        x = round((box.x + box.width / 2) * self.scale)
        y = round((box.y + box.height / 2) * self.scale)
        xdotool("mousemove", x, y, "click", button)

    def key(self, *keys):
        xdotool("key", "--clearmodifiers", "--delay", "15", *keys)

    def type(self, text):
        xdotool("type", "--delay", "15", "--", text)

    def wait(self, what, probe, timeout=10):
        """Polls probe() until it is true; fails at once if the program ends."""

        def checked_probe():
            if self.process.poll() is not None:
                raise Failure(f"{self.name} ended with status {self.process.returncode} "
                              f"while waiting for {what}")
            return probe()

        try:
            return wait_for(what, checked_probe, timeout)
        except Failure as failure:
            if self.process.poll() is not None:
                raise
            raise Failure(f"{failure}\n{self.snapshot()}") from None

    def snapshot(self):
        """What the window shows, for a failure message."""
        try:
            lines = [f"window {self.title()!r}:"]
            for control in self.kinds:
                if self.showing(control):
                    marks = "".join(mark for mark, on in (
                        (" (selected)", self.checked(control)),
                        (" (focus)", control in self.focused())) if on)
                    lines.append(f"  {control}: {self.text(control)!r}{marks}")
            lines += [f"  printed: {text!r}" for text, _, _ in self.printed_lines()]
            return "\n".join(lines)
        except Exception as error:
            return f"(window not readable: {error})"

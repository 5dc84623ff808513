"""Driving the built quiz programs on a real X display, as a person would.

A Desktop starts a private X server (Xvfb), a D-Bus session and the AT-SPI
accessibility bus, and tears all of them down again. A Quiz is one running
program on it: what its window shows is read through AT-SPI, and input goes in
as real X events through xdotool (mouse clicks at a control's place, keys).

Every wait polls against a deadline; nothing sleeps a fixed time.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time

# Places and sizes of the controls, in twips from the top-left corner of the
# client area (15 twips to a pixel at 96 dots per inch). A control is found by
# the box its accessible extents fall into.
TWIPS_PER_PIXEL = 15

LABEL, OPTION, COMMAND, TEXTBOX = "label", "option", "command", "textbox"

_SMALL_WINDOW = [
    ("Command1", COMMAND, 4560, 4560, 2535, 495),
    ("Label1", LABEL, 405, 255, 4200, 600),
    ("Label2", LABEL, 4680, 255, 495, 375),
    ("Option1", OPTION, 360, 1440, 2535, 500),
    ("Option2", OPTION, 360, 2040, 2535, 500),
    ("Option3", OPTION, 360, 2640, 2535, 500),
    ("Option4", OPTION, 360, 3240, 2535, 500),
    ("Label3", LABEL, 5280, 255, 375, 375),
    ("Label4", LABEL, 5760, 255, 375, 375),
]

DESIGNS = {
    "zorvik": _SMALL_WINDOW + [
        ("Option5", OPTION, 360, 3840, 2535, 500),
        ("Label5", LABEL, 2160, 4800, 1935, 255),
    ],
    "zorvik1": _SMALL_WINDOW + [("Label5", LABEL, 2400, 4800, 1815, 255)],
    "zorvik2": [
        ("Command1", COMMAND, 7080, 7680, 2535, 495),
        ("Command2", COMMAND, 4320, 7680, 2535, 495),
        ("Label1", LABEL, 405, 255, 4680, 600),
        ("Label2", LABEL, 5280, 255, 495, 375),
        ("Option1", OPTION, 360, 1440, 2535, 500),
        ("Option2", OPTION, 360, 2040, 2535, 500),
        ("Option3", OPTION, 360, 2640, 2535, 500),
        ("Option4", OPTION, 360, 3240, 2535, 500),
        ("Label3", LABEL, 5880, 240, 375, 375),
        ("Label4", LABEL, 6360, 255, 375, 375),
        ("Text1", TEXTBOX, 3000, 960, 855, 495),
        ("Label5", LABEL, 1920, 8040, 2055, 255),
    ],
}

BUILD_DIR = os.environ.get("ZORVIK_BUILD_DIR") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "dev"
)


def program_path(name):
    return os.path.join(BUILD_DIR, name, name)


class Failure(AssertionError):
    pass


def wait_for(what, probe, timeout=10.0, interval=0.02):
    """Polls probe() until it gives a true value, which is returned; fails with
    `what` and the last value seen once the deadline has passed."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = probe()
            if last:
                return last
        except Failure:
            raise
        except Exception as error:  # the tree may change under a probe
            last = error
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}; last seen: {last!r}")
        time.sleep(interval)


def _die_with_parent():
    # The helpers go down with the test even when it is killed outright.
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _read_line(fd, timeout, what):
    deadline = time.monotonic() + timeout
    data = b""
    os.set_blocking(fd, False)
    while not data.endswith(b"\n"):
        try:
            chunk = os.read(fd, 512)
            if not chunk:
                break
            data += chunk
        except BlockingIOError:
            pass
        if time.monotonic() > deadline:
            raise Failure(f"{what} did not start")
        time.sleep(0.01)
    os.close(fd)
    if not data.strip():
        raise Failure(f"{what} did not start")
    return data.decode().strip()


class Desktop:
    """A private X display with a D-Bus session and the accessibility bus.

    One per process: the accessibility library binds itself to the buses it
    finds when it is first loaded."""

    _opened = False

    def __init__(self, screen="1920x1200x24"):
        self.screen = screen
        self._helpers = []
        self._quizzes = []
        self.env = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _spawn(self, args, pass_fds=(), env=None):
        process = subprocess.Popen(
            args,
            pass_fds=pass_fds,
            env=env,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            start_new_session=True,
            preexec_fn=_die_with_parent,
        )
        self._helpers.append(process)
        return process

    def _start(self):
        if Desktop._opened:
            raise Failure("only one Desktop per process")
        Desktop._opened = True
        for tool in ("Xvfb", "dbus-daemon", "xdotool"):
            if not shutil.which(tool):
                raise Failure(f"{tool} is not installed (scripts/setup installs it)")
        self.runtime_dir = tempfile.mkdtemp(prefix="zorvik-e2e-")
        os.chmod(self.runtime_dir, 0o700)

        # Xvfb picks a free display number itself and writes it to the pipe.
        read_end, write_end = os.pipe()
        self._spawn(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end],
        )
        os.close(write_end)
        self.display = ":" + _read_line(read_end, 20, "Xvfb")

        env = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("DBUS_", "AT_SPI", "QT_", "XDG_SESSION", "WAYLAND"))
        }
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime_dir)
        env.pop("XAUTHORITY", None)

        read_end, write_end = os.pipe()
        self._spawn(
            ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
            pass_fds=[write_end],
            env=env,
        )
        os.close(write_end)
        env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_end, 20, "dbus-daemon")
        self.env = env

        launcher = next((path for path in ("/usr/libexec/at-spi-bus-launcher",
                                            "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                         if os.path.exists(path)), None)
        if launcher is None:
            raise Failure("at-spi-bus-launcher is missing (package at-spi2-core)")
        self._spawn([launcher, "--launch-immediately"], env=env)
        wait_for(
            "the accessibility bus",
            lambda: subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=env, capture_output=True, timeout=5,
            ).returncode == 0,
            timeout=20,
        )

        # libatspi reads where the buses are when it is first loaded.
        os.environ.update(env)
        for key in list(os.environ):
            if key not in env:
                del os.environ[key]
        global pyatspi
        import pyatspi as _pyatspi

        pyatspi = _pyatspi

    def xdotool(self, *args):
        result = subprocess.run(
            ["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True, timeout=20
        )
        if result.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
        return result.stdout

    def start(self, program, scale=None):
        quiz = Quiz(self, program, scale)
        self._quizzes.append(quiz)
        quiz.open()
        return quiz

    def close(self):
        for quiz in self._quizzes:
            quiz.kill()
        for process in reversed(self._helpers):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
        self._helpers.clear()
        if getattr(self, "runtime_dir", None):
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
            self.runtime_dir = None


_ROLES = {}


def _roles():
    if not _ROLES:
        _ROLES.update({
            LABEL: {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC},
            OPTION: {pyatspi.ROLE_RADIO_BUTTON},
            COMMAND: {pyatspi.ROLE_PUSH_BUTTON},
            TEXTBOX: {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT},
        })
    return _ROLES


class Quiz:
    """One running quiz program and its window.

    Controls are known by their design names. A control is recognised by its
    role and by the design box that the middle of its accessible extents falls
    in; a hidden control has no extents, so it is recognised the first time it
    shows and counts as hidden until then.
    """

    def __init__(self, desktop, program, scale=None):
        self.desktop = desktop
        self.name = program
        self.design = DESIGNS[program]
        self.kinds = {c[0]: c[1] for c in self.design}
        self.scale = scale or 1
        self.process = None
        self.controls = {}
        self.stderr_path = os.path.join(desktop.runtime_dir, f"{program}-{id(self)}.log")

    # --- life -----------------------------------------------------------------

    def open(self):
        path = program_path(self.name)
        if not os.access(path, os.X_OK):
            raise Failure(f"{path} is not built")
        env = dict(self.desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        if self.scale != 1:
            env["QT_SCALE_FACTOR"] = str(self.scale)
        with open(self.stderr_path, "wb") as log:
            self.process = subprocess.Popen(
                [path], env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                preexec_fn=_die_with_parent,
            )
        try:
            self._attach()
        except Failure as failure:
            raise Failure(f"{failure}\n--- output of {self.name}:\n{self.log()}") from None

    def _attach(self):
        self.app = wait_for(f"{self.name} on the accessibility bus", self._find_app, timeout=20)
        self.app.set_cache_mask(0)  # every read goes to the program
        self.frame = wait_for(f"the window of {self.name}", self._find_frame)
        self.window_id = wait_for(
            f"the X window of {self.name}",
            lambda: self.desktop.xdotool("search", "--onlyvisible", "--pid", self.process.pid).split(),
        )[-1]
        wait_for(f"the controls of {self.name}",
                 lambda: self._scan(strict=True) and "Command1" in self.controls)
        # No window manager gives the new window the keyboard focus: give it.
        self.desktop.xdotool("windowfocus", "--sync", self.window_id)
        wait_for(f"{self.name} to be the active window",
                 lambda: self._has(self.frame, pyatspi.STATE_ACTIVE))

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
            if child is not None and self._has(child, pyatspi.STATE_SHOWING):
                return child
        return None

    def _children(self):
        return [self.frame.getChildAtIndex(i) for i in range(self.frame.childCount)]

    def _origin(self):
        return self.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def _scan(self, strict=False):
        """Names the children of the window that show, by their design boxes.
        With strict, a child on screen outside every box is an error."""
        origin = self._origin()
        known = {a.path for a in self.controls.values()}
        roles = _roles()
        for child in self._children():
            if child.path in known:
                continue
            box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.width <= 0 or box.height <= 0:
                continue
            cx = (box.x - origin.x + box.width / 2) * TWIPS_PER_PIXEL
            cy = (box.y - origin.y + box.height / 2) * TWIPS_PER_PIXEL
            role = child.getRole()
            name = next((n for n, kind, left, top, width, height in self.design
                         if role in roles[kind]
                         and left <= cx <= left + width and top <= cy <= top + height), None)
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

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{self.name} is still running {timeout} s later") from None

    def running(self):
        return self.process.poll() is None

    def kill(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def log(self):
        try:
            with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    # --- reading the window -----------------------------------------------------

    @staticmethod
    def _has(accessible, state):
        return accessible.getState().contains(state)

    def title(self):
        return self.frame.name

    def text(self, control):
        """The text a control shows (a text box: what is typed in it)."""
        accessible = self._control(control)
        if accessible is None:
            raise Failure(f"{control} has not been on screen")
        if self.kinds[control] == TEXTBOX:
            t = accessible.queryText()
            return t.getText(0, t.characterCount)
        return accessible.name

    def texts(self, *controls):
        return [self.text(c) for c in controls]

    def showing(self, control):
        accessible = self._control(control)
        if accessible is not None:
            return self._has(accessible, pyatspi.STATE_SHOWING)
        # Not seen yet: it must be there, hidden.
        roles = _roles()[self.kinds[control]]
        known = {a.path for a in self.controls.values()}
        if not any(c.getRole() in roles and c.path not in known
                   and not self._has(c, pyatspi.STATE_SHOWING) for c in self._children()):
            raise Failure(f"{control} is not in the window at all")
        return False

    def shown_controls(self):
        """The design names of the controls on screen, in design order."""
        return [c for c in self.kinds if self.showing(c)]

    def checked(self, control):
        accessible = self._control(control)
        return accessible is not None and self._has(accessible, pyatspi.STATE_CHECKED)

    def option_count(self):
        return sum(1 for kind in self.kinds.values() if kind == OPTION)

    def options(self):
        return [f"Option{k}" for k in range(1, self.option_count() + 1)]

    def selected_options(self):
        return [c for c in self.options() if self.checked(c)]

    def focused(self):
        return [c for c, a in self.controls.items() if self._has(a, pyatspi.STATE_FOCUSED)]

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
            if child.path in known or child.getRole() not in _roles()[LABEL]:
                continue
            if not self._has(child, pyatspi.STATE_SHOWING):
                continue
            box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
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

    def click(self, control):
        """A left mouse click in the middle of the control's box on screen."""
        if not self.showing(control):
            raise Failure(f"{control} is not on screen to be clicked")
        box = self._control(control).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        # The accessible places are in pixels before scaling; the screen's are after.
        x = round((box.x + box.width / 2) * self.scale)
        y = round((box.y + box.height / 2) * self.scale)
        self.desktop.xdotool("mousemove", x, y, "click", "1")

    def key(self, *keys):
        self.desktop.xdotool("key", "--clearmodifiers", "--delay", "15", *keys)

    def type(self, text):
        self.desktop.xdotool("type", "--delay", "15", "--", text)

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

"""Run the real Orca screen reader with a speech log, for end-to-end tests.

Use inside a private desktop session (scripts/desktop-session sets DISPLAY,
DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR):

    sr = ScreenReader().start()         # speech-dispatcher + Orca, private home
    ...start the app...
    m = sr.mark()
    xdotool("key", "Tab")
    sr.wait_quiet()
    print(sr.spoken_since(m))
    sr.stop()

utterances() is what Orca sent to speech-dispatcher, parsed from speechd's SSIP
protocol log (``sr.protocol_path``): lossless and in order, SSML stripped.
The logging output module's own file (``sr.log_path``) misses utterances that
Orca cancelled within milliseconds (a key echo followed at once by another
key); it only tells when speech has settled.
Use one ScreenReader per app under test (Orca starts in about 1 s).
Standard library only; speech-dispatcher, orca, xdotool are Debian packages.
"""

import ctypes
import gettext
import html
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile

from waiting import TimedOut, wait_steady, wait_until

LANG = "ru_RU.UTF-8"
START_TIMEOUT = 30.0

# Orca settings (user-settings.conf "general" section) that make runs repeatable.
ORCA_SETTINGS = {
    "firstStart": False,
    "enableSpeech": True,
    "speechServerFactory": "speechdispatcherfactory",
    "speechServerInfo": None,          # default output module of *our* speechd
    "enableBraille": False,
    "enableBrailleMonitor": False,
    "enableSound": False,               # no sound icons / progress beeps
    "enableMouseReview": False,
    "presentToolTips": False,
    "enableTutorialMessages": False,
    "verbalizePunctuationStyle": 3,     # PUNCTUATION_STYLE_NONE: text passes unchanged
    "speechVerbosityLevel": 1,          # VERBOSE (Orca's default)
    "messagesAreDetailed": True,
    "enableKeyEcho": True,              # Orca's defaults: echo of action keys (Tab, Return...)
    "enableAlphabeticKeys": True,
    "enableNumericKeys": True,
    "enablePunctuationKeys": True,
    "enableSpace": True,
    "enableModifierKeys": True,
    "enableFunctionKeys": True,
    "enableActionKeys": True,
    "enableNavigationKeys": False,
    "enableDiacriticalKeys": False,
    "enableEchoByCharacter": False,
    "enableEchoByWord": False,
    "enableEchoBySentence": False,
    "progressBarVerbosity": 0,
    "speakProgressBarUpdates": False,
}

_SPEECHD_CONF = """\
CommunicationMethod "unix_socket"
SocketPath "{socket}"
Timeout 0
LogLevel 3
LogDir "{logdir}"
DefaultVolume 100
AudioOutputMethod "libao"
DefaultLanguage "{lang}"
SymbolsPreproc "no"
CustomLogFile "protocol" "{protolog}"
AddModule "speechlog" "sd_generic" "speechlog.conf"
DefaultModule "speechlog"
"""

# '$DATA' is single-quoted: sd_generic turns every ' of the text into '\''.
# No other shell variables: dotconf would expand $name / ${name} itself.
# GenericDelimiters is a byte that never occurs (the module splits at a
# delimiter followed by a space; "." would cut sentences into lines; "" is
# rejected by dotconf). paste -s joins the lines of one utterance.
# GenericStripPunctChars / GenericPunct* default to "" in sd_generic (nothing
# stripped, $PUNCT unused); dotconf rejects an explicit "" so they are omitted.
_MODULE_CONF = """\
Debug 0
GenericExecuteSynth "printf '%s\\\\n' '$DATA' | paste -s -d ' ' >> {log}"
GenericMaxChunkLength 1000000
GenericDelimiters "\x01"
GenericSoundIconFolder "/nonexistent/"
{languages}
"""

_LANGS = ["ru", "en", "de", "fr", "uk", "be", "kk"]

# Orca refuses to start while another process named orca runs for the same
# user (it asks pgrep -u UID -x orca), and names its own process orca (with
# the setproctitle module, or else prctl). The tests' Orca takes the pgrep
# and the setproctitle of this folder (the folder's usercustomize loads the
# latter before Orca asks for it): it sees only the processes of its own
# session, and is itself named zorvik-orca, so that it runs beside the user's
# own Orca and other tests' without either ever seeing the other.
_ALONE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca-alone")

# The speech server's socket as the speech server and Orca know it: a
# socket's path holds at most 107 bytes, and the folder of this reader's files
# may have a longer one (it is under TMPDIR), so both are started in that
# folder and give the socket by their working folder's short name.
_SOCKET = "/proc/self/cwd/speechd.sock"


_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    """In the child, before it runs its program: it is sent SIGTERM when this
    process ends, however it ends (a test stopped by any signal, SIGKILL too),
    so that no speech server or Orca outlives the test that started it."""
    parent = os.getppid()
    ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)
    if os.getppid() != parent:  # ended already
        os._exit(1)


class ScreenReaderError(RuntimeError):
    pass


def _start_message():
    try:
        t = gettext.translation("orca", localedir="/usr/share/locale", languages=[LANG.split("_")[0]])
        return t.gettext("Screen reader on.")
    except OSError:
        return "Screen reader on."


class ScreenReader:
    """speech-dispatcher logging to a file + Orca, with a private HOME."""

    def __init__(self):
        for var in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            if not os.environ.get(var):
                raise ScreenReaderError(f"{var} is not set: run inside scripts/desktop-session")
        self.dir = None
        self.log_path = None
        self._procs = []
        self.start_message = _start_message()

    # -- setup --------------------------------------------------------------
    def _write_configs(self):
        d = self.dir
        home = os.path.join(d, "home")
        self.home = home
        self.prefs_dir = os.path.join(home, ".local", "share", "orca")
        os.makedirs(self.prefs_dir)
        os.makedirs(os.path.join(home, ".config"))
        os.makedirs(os.path.join(home, ".cache"))
        prefs = {
            "general": ORCA_SETTINGS,
            "pronunciations": {},
            "keybindings": {},
            "profiles": {"default": {"profile": ["Default", "default"]}},
        }
        with open(os.path.join(self.prefs_dir, "user-settings.conf"), "w", encoding="utf-8") as f:
            json.dump(prefs, f, indent=4, ensure_ascii=False)

        self.speechd_dir = os.path.join(d, "speechd")
        os.makedirs(os.path.join(self.speechd_dir, "modules"))
        os.makedirs(os.path.join(d, "speechd-log"))
        self.socket_path = os.path.join(d, "speechd.sock")
        self.log_path = os.path.join(d, "speech.log")
        self.protocol_path = os.path.join(d, "protocol.log")
        open(self.log_path, "wb").close()
        open(self.protocol_path, "wb").close()
        lang = LANG.split("_")[0].split(".")[0]
        with open(os.path.join(self.speechd_dir, "speechd.conf"), "w") as f:
            f.write(_SPEECHD_CONF.format(socket=_SOCKET, protolog=self.protocol_path,
                                         logdir=os.path.join(d, "speechd-log"), lang=lang))
        langs = []
        for code in _LANGS:
            langs.append(f'GenericLanguage "{code}" "{code}" "utf-8"')
            langs.append(f'AddVoice "{code}" "MALE1" "{code}"')
            langs.append(f'AddVoice "{code}" "FEMALE1" "{code}"')
        with open(os.path.join(self.speechd_dir, "modules", "speechlog.conf"), "w") as f:
            f.write(_MODULE_CONF.format(log=self.log_path, languages="\n".join(langs)))

    def _env(self):
        env = dict(os.environ)
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "LANG": LANG, "LC_ALL": LANG, "LANGUAGE": "",
            "SPEECHD_ADDRESS": "unix_socket:" + _SOCKET,
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "1",          # Orca's own Gtk need not be on the AT-SPI bus
            "PYTHONDONTWRITEBYTECODE": "1",
        })
        for var in ("PYTHONPATH", "PYTHONHOME", "PYTHONNOUSERSITE", "VIRTUAL_ENV", "SPEECHD_HOST", "SPEECHD_PORT",
                    "SPEECHD_SOCKET"):
            env.pop(var, None)
        return env

    def _orca_env(self):
        env = self._env()
        env["PATH"] = _ALONE + os.pathsep + env.get("PATH", os.defpath)
        env["PYTHONPATH"] = _ALONE
        return env

    def _spawn(self, name, argv, env):
        out = open(os.path.join(self.dir, name + ".out"), "wb")
        p = subprocess.Popen(argv, env=env, cwd=self.dir, stdin=subprocess.DEVNULL, stdout=out,
                             stderr=subprocess.STDOUT, start_new_session=True,
                             preexec_fn=_die_with_parent)
        out.close()
        self._procs.append((name, p))
        return p

    def _wait(self, what, cond, timeout, proc=None):
        def running_cond():
            if cond():
                return True
            if proc is not None and proc.poll() is not None:
                name = next(n for n, p in self._procs if p is proc)
                raise ScreenReaderError(f"{what}: {name} exited with {proc.returncode}")
            return False

        try:
            wait_until(running_cond, timeout)
        except TimedOut:
            raise ScreenReaderError(f"timeout waiting for {what}") from None

    def start(self):
        base = os.environ.get("XDG_RUNTIME_DIR") or None
        self.dir = tempfile.mkdtemp(prefix="screenreader-", dir=base)
        try:
            self._write_configs()
            env = self._env()
            sd = self._spawn("speechd", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                         "--config-dir", self.speechd_dir,
                                         "--communication-method", "unix_socket",
                                         "--socket-path", _SOCKET,
                                         "--pid-file", os.path.join(self.dir, "speechd.pid")], env)
            self._wait("speech-dispatcher socket", lambda: os.path.exists(self.socket_path), 10, sd)
            orca = self._spawn("orca", ["orca", "--user-prefs", self.prefs_dir, "--disable", "braille",
                                        "--disable", "mouse-review"], self._orca_env())
            # Ready: Orca's "Screen reader on." is presented at the end of init(),
            # after its event and key listeners are registered.
            self._wait("Orca start message", lambda: any(self.start_message in u for u in self.utterances()),
                       START_TIMEOUT, orca)
            self.wait_quiet(settle=0.3, timeout=5)
        except ScreenReaderError as error:
            logs = "".join(f"\n--- {title}:\n{text.strip()}" for title, text in self.logs() if text.strip())
            self.stop()
            raise ScreenReaderError(f"{error}{logs}") from None
        except BaseException:
            self.stop()
            raise
        return self

    # -- speech log ---------------------------------------------------------
    _ENTRY = re.compile(r"^\[[^\]]*\] speechd: +\d+:(DATA|REPLY):\|", re.M)
    _TAG = re.compile(r"<[^>]*>")

    def events(self):
        """What Orca sent to speech-dispatcher, in order, from speechd's SSIP
        protocol log: ("speak"|"char"|"key", text) and ("cancel", "").  Lossless:
        unlike the output module's log, nothing here is lost when Orca interrupts
        itself (a CANCEL kills the module's command if it is still running)."""
        with open(self.protocol_path, "rb") as f:
            data = f.read().decode("utf-8", "replace")
        starts = [(m.start(), m.end(), m.group(1)) for m in self._ENTRY.finditer(data)]
        entries = []
        for i, (_, body_start, kind) in enumerate(starts):
            end = starts[i + 1][0] if i + 1 < len(starts) else len(data)
            body = data[body_start:end]
            body = re.sub(r"\n\| \(\d+\)\n?$", "", body)   # trailing "| (length)"
            if body.endswith("\n|\n") or body.endswith("\n|"):
                body = body.rsplit("\n|", 1)[0]
            entries.append((kind, body.replace("\r", "")))
        out, collecting, buf = [], False, []
        for kind, body in entries:
            if kind != "DATA":
                continue
            if collecting:
                lines = body.split("\n")
                if lines and lines[-1] == ".":
                    lines, done = lines[:-1], True
                else:
                    done = False
                buf += [ln[1:] if ln.startswith("..") else ln for ln in lines]
                if done:
                    text = html.unescape(self._TAG.sub("", "\n".join(buf)))
                    out.append(("speak", " ".join(text.split("\n")).strip()))
                    collecting, buf = False, []
                continue
            cmd = body.strip("\n")
            up = cmd.upper()
            if up == "SPEAK":
                collecting, buf = True, []
            elif up.startswith("CHAR "):
                out.append(("char", cmd[5:]))
            elif up.startswith("KEY "):
                out.append(("key", cmd[4:]))
            elif up.startswith("CANCEL"):
                out.append(("cancel", ""))
        return out

    def utterances(self):
        """Texts Orca sent for speaking (speak/char/key), one per item, in order."""
        return [t for k, t in self.events() if k != "cancel"]

    def mark(self):
        return len(self.utterances())

    def spoken_since(self, mark):
        return self.utterances()[mark:]

    def wait_quiet(self, settle=0.6, timeout=10.0):
        """Wait until the speech log has not grown for `settle` seconds."""
        def size():
            return os.path.getsize(self.log_path) + os.path.getsize(self.protocol_path)

        try:
            wait_steady(size, timeout, settle)
        except TimedOut:
            raise ScreenReaderError(f"speech did not settle within {timeout}s") from None
        return self.utterances()

    def wait_for(self, what, timeout=10.0, since=0):
        """Wait until an utterance (from index `since`) contains `what` (str) or
        satisfies `what` (callable on the utterance string). Returns it."""
        pred = what if callable(what) else (lambda u: what in u)
        try:
            return wait_until(lambda: next((u for u in self.utterances()[since:] if pred(u)), None), timeout)
        except TimedOut:
            raise ScreenReaderError(f"not spoken within {timeout}s: {what!r}; "
                                    f"spoken: {self.utterances()[since:]!r}") from None

    # -- teardown -----------------------------------------------------------
    def logs(self):
        """(title, text) of what Orca and speech-dispatcher wrote, and of what
        was said: for a failure report."""
        logs = []
        for name, title in (("orca", "output of Orca"), ("speechd", "output of speech-dispatcher")):
            try:
                with open(os.path.join(self.dir, name + ".out"), "rb") as f:
                    logs.append((title, f.read().decode("utf-8", "replace")))
            except (OSError, TypeError):
                pass
        try:
            logs.append(("said", "\n".join(self.utterances())))
        except (OSError, TypeError):
            pass
        return logs

    def stop(self):
        for name, p in reversed(self._procs):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    pass
            try:  # the group may hold children (sd_generic, its shells)
                os.killpg(p.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                pass
        self._procs = []
        if self.dir:
            shutil.rmtree(self.dir, ignore_errors=True)

# What the check scripts share: a heading for each stage, a line for each check
# passed or failed, and a count of the failures. Sourced, not run:
#   . "$(dirname "$0")/lib/checks.bash"
# CHECK_NAME, when set, begins the message of die.

failures=0
step() { echo "== $*"; }
ok() { echo "ok: $*"; }
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
die() {
  echo "${CHECK_NAME:-$(basename "$0")}: $*" >&2
  exit 1
}
# Ends the script when a check failed, naming WHAT was checked.
stop_on_failures() {
  [ "$failures" -eq 0 ] || die "$failures check(s) of $1 failed"
}
# Runs a command quietly; if it fails, shows its output and ends the script.
quietly() {
  local what=$1 log
  shift
  log=$(mktemp)
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    die "$what failed"
  fi
  rm -f "$log"
}
# Whether as_root can run a command as root: this is root, or sudo lets this
# user (at once, or after asking for the password on the terminal).
can_be_root() {
  [ "$(id -u)" -eq 0 ] && return 0
  command -v sudo >/dev/null || return 1
  sudo -n true 2>/dev/null && return 0
  [ -t 0 ] && sudo -v
}
# Ends the script on the signals that stop a run (Ctrl-C, Ctrl-\, SIGTERM, a
# closed terminal) with the status a shell reports for them, 128 + the
# signal's number, through its EXIT trap, which cleans up.
exit_on_stop_signals() {
  trap 'exit 130' INT
  trap 'exit 131' QUIT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
}
# sudo when not root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

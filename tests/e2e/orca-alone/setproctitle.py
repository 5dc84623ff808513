"""Stands in for the setproctitle module, with which Orca names its process
"orca": the tests' Orca is named "zorvik-orca" instead, so that an Orca the
user starts while the tests run (which looks for the user's other processes
named orca, refuses to start beside one, and with --replace ends them) never
takes it for one of its own."""

import ctypes

_PR_SET_NAME = 15
_NAME_MAX = 15  # the bytes of a process name, without its NUL


def setproctitle(title):
    name = f"zorvik-{title}".encode()[:_NAME_MAX]
    ctypes.CDLL(None).prctl(_PR_SET_NAME, ctypes.c_char_p(name), 0, 0, 0)

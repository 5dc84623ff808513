"""Python runs this as it starts the tests' Orca (this folder is on its
PYTHONPATH). Orca puts the system's packages before PYTHONPATH on its path,
and would take the system's setproctitle module where there is one: the one
of this folder is taken first, before Orca asks for it."""

import setproctitle  # noqa: F401

#!/usr/bin/env python3
"""zorvik1 by a blind pupil, with Orca: fifteen questions drawn at random, by
keys, every one answered rightly."""

from e2ecase import main
from pupil import PupilCase, RunByKeys


class Zorvik1PupilTest(RunByKeys, PupilCase):
    program = "zorvik1"
    wrong_steps = ()
    result = "result 15 of 15"


if __name__ == "__main__":
    main()

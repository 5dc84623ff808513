#!/usr/bin/env python3
"""zorvik by a blind pupil, with Orca: the ten questions in order, by keys,
the fourth and the eighth answered wrongly."""

from e2ecase import main
from pupil import PupilCase, RunByKeys


class ZorvikPupilTest(RunByKeys, PupilCase):
    program = "zorvik"
    wrong_steps = (4, 8)
    result = "result 8 of 10"


if __name__ == "__main__":
    main()

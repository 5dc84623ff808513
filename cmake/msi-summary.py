#!/usr/bin/env python3
"""Sets what wixl leaves to chance or to the clock in an MSI's summary
information: the package code (the revision number) and the times it was
created and last saved, through msitools' own library.
  msi-summary.py MSI PACKAGE-CODE [SECONDS-SINCE-1970]
"""
import sys

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

# A FILETIME counts 100-nanosecond steps from 1601-01-01, UTC.
FILETIME_PER_SECOND = 10**7
FILETIME_AT_1970 = 11644473600 * FILETIME_PER_SECOND
# The most properties the summary information may be given.
MAX_CHANGES = 20


def main(path, package_code, epoch=None):
    database = Libmsi.Database.new(path, Libmsi.DbFlags.TRANSACT, None)
    summary = Libmsi.SummaryInfo.new(database, MAX_CHANGES)
    summary.set_string(Libmsi.Property.UUID, package_code)
    if epoch is not None:
        filetime = FILETIME_AT_1970 + int(epoch) * FILETIME_PER_SECOND
        summary.set_filetime(Libmsi.Property.CREATED_TM, filetime)
        summary.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
    summary.persist()
    database.commit()


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(*sys.argv[1:])

#!/usr/bin/python3
"""Lists the project's files that .gitignore does not ignore, as git would,
each ended by a NUL: for a source archive or a copy without git. Run from the
project's root."""

import os
import sys

import pathspec

with open('.gitignore', encoding='utf-8') as rules:
    ignored = pathspec.GitIgnoreSpec.from_lines(rules)

for folder, folders, files in os.walk('.'):
    folder = os.path.relpath(folder)
    here = '' if folder == '.' else folder + '/'
    folders[:] = sorted(d for d in folders
                        if d != '.git' and not ignored.match_file(here + d + '/'))
    for name in sorted(files):
        # .git is a file in a worktree, a folder in a clone: git's, either way.
        if name != '.git' and not ignored.match_file(here + name):
            sys.stdout.write(here + name + '\0')

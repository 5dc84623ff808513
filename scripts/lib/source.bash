# The project's source files, in a git checkout and in a source archive
# alike, for the scripts that check or copy them. Sourced, from the project's
# root:
#   . scripts/lib/source.bash

# Whether this is a git checkout that git (installed) can read.
in_checkout() {
  [ -e .git ] && command -v git >/dev/null && git rev-parse --git-dir >/dev/null 2>&1
}

# The project's files, each ended by a NUL: in a git checkout, the ones git
# tracks or would (not ignored); elsewhere (a source archive, a copy without
# git), every file that .gitignore does not ignore.
project_files() {
  if in_checkout; then
    git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' f; do
        if [ -e "$f" ] || [ -L "$f" ]; then printf '%s\0' "$f"; fi
      done
  else
    scripts/lib/project-files.py
  fi
}

# Copies the project's files into DEST, with cmake/SourceCommit.cmake as the
# source archive has it (the commit and its time written in), so that a build
# there takes the same commit and time as one here.
copy_source() {
  local dest=$1
  mkdir -p "$dest"
  project_files | tar -cf - --null --no-recursion -T - | tar -xf - -C "$dest"
  if in_checkout; then
    git archive --format=tar HEAD cmake/SourceCommit.cmake | tar -xf - -C "$dest"
  fi
}

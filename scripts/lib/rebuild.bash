# Building a release a second time, somewhere else, and comparing the packages
# byte for byte: what scripts/check-package and scripts/check-windows share.
# Sourced after checks.bash and source.bash, from the project's root:
#   . scripts/lib/rebuild.bash

# Puts into DEST (a folder elsewhere than the first build's, made with
# mktemp -d) the source to build again: in a git checkout with no uncommitted
# change, the release's source archive ARCHIVE (made by the first build), as a
# rebuilder gets it; else the project's files (scripts/lib/source.bash), with
# cmake/SourceCommit.cmake as the source archive has it, so that both builds
# take the same commit and time.
rebuild_source() {
  local dest=$1 archive=$2
  mkdir -p "$dest"
  if in_checkout && [ -z "$(git status --porcelain)" ] && [ -f "$archive" ]; then
    echo "from the source archive $(basename "$archive")"
    tar -xzf "$archive" -C "$dest" --strip-components=1
  else
    echo "from a copy of the project's files"
    copy_source "$dest"
  fi
}

# Runs a build as another user might: under a strict umask and in another
# time zone than the first.
as_another_user() {
  (umask 077 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 "$@")
}

# Compares each package NAME in FIRST with the one in SECOND; where they
# differ, fails and shows how with diffoscope (its first lines here, all of it
# in REPORTS/NAME.diffoscope.txt).
compare_builds() {
  local first=$1 second=$2 reports=$3 name report
  shift 3
  for name in "$@"; do
    if [ ! -f "$second/$name" ]; then
      fail "the second build made no $name"
    elif cmp -s "$first/$name" "$second/$name"; then
      ok "$name: the same bytes from both builds, sha256 $(sha256sum <"$first/$name" | cut -d' ' -f1)"
    else
      fail "$name differs between the two builds:"
      sha256sum "$first/$name" "$second/$name" >&2
      report=$reports/$name.diffoscope.txt
      diffoscope --text "$report" --max-diff-block-lines 20 "$first/$name" "$second/$name" >/dev/null 2>&1 || true
      head -n 80 "$report" >&2
      echo "(diffoscope's whole report: $report)" >&2
    fi
  done
}

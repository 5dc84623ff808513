# The commit a source archive was made of, and its time: git archive writes
# them in here (export-subst in .gitattributes). In a git checkout they stay
# unexpanded, and cmake/Reproducible.cmake asks git instead.
set(ZORVIK_ARCHIVE_COMMIT "$Format:%H$")
set(ZORVIK_ARCHIVE_COMMIT_TIME "$Format:%ct$")

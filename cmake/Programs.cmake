# Who makes the programs, under which licence, and what each program is called
# and does in one line, in English and in Russian. The launcher entries, the
# AppStream descriptions, the manual pages, the Windows version details and the
# installers' shortcuts are all made from these.

set(ZORVIK_VENDOR "Zorvik developers")
set(ZORVIK_COPYRIGHT_YEARS 2026)
set(ZORVIK_LICENSE GPL-3.0-or-later)
# The copyright line of the Windows version details, the programs' and the
# installer's.
set(ZORVIK_COPYRIGHT "© ${ZORVIK_COPYRIGHT_YEARS} ${ZORVIK_VENDOR}; ${ZORVIK_LICENSE}")
# The day this version (the project's VERSION) was released.
set(ZORVIK_RELEASE_DATE 2026-12-22)
# The name of the family, as Windows shows it: the installers, the Start-menu
# folder, Add/Remove Programs and each program's product name.
set(ZORVIK_PRODUCT_NAME_RU "Зорвик")

# The programs, as their files and build folders are named. The scripts read
# this list and the icon sizes below through cmake/PrintFact.cmake, the tests
# through compile definitions.
set(ZORVIK_PROGRAMS zorvik zorvik1 zorvik2)
# The same in words, for the licence notes: "zorvik, zorvik1 and zorvik2".
set(but_last ${ZORVIK_PROGRAMS})
list(POP_BACK but_last last)
list(JOIN but_last ", " ZORVIK_PROGRAMS_IN_WORDS)
string(APPEND ZORVIK_PROGRAMS_IN_WORDS " and ${last}")
unset(but_last)
unset(last)

# The sizes, in pixels, at which the icon is drawn from data/zorvik.svg
# (scripts/render-icons): for the desktop's icon theme, as raw pixels for the
# window's own icon, and gathered into the Windows icon data/zorvik.ico.
set(ZORVIK_ICON_SIZES 16 24 32 48 64 128 256)
set(ZORVIK_WINDOW_ICON_SIZES 16 24 32 48 64)
set(ZORVIK_WINDOWS_ICON_SIZES 16 24 32 48 64 256)
# The Windows icon, in the source tree: the programs', the installers' and the
# MSI's.
set(ZORVIK_WINDOWS_ICON data/zorvik.ico)

set(ZORVIK_zorvik_NAME "Zorvik")
set(ZORVIK_zorvik_NAME_RU "Зорвик")
set(ZORVIK_zorvik_SUMMARY "Ten quiz questions on vocabulary and general knowledge, in order")
set(ZORVIK_zorvik_SUMMARY_RU "Десять вопросов на знание слов и эрудицию по порядку")

set(ZORVIK_zorvik1_NAME "Zorvik1")
set(ZORVIK_zorvik1_NAME_RU "Зорвик 1")
set(ZORVIK_zorvik1_SUMMARY "Fifteen quiz questions drawn at random from twenty-two")
set(ZORVIK_zorvik1_SUMMARY_RU "Пятнадцать случайных вопросов из двадцати двух")

# The fewest and the most questions a run of zorvik2 can have, as the texts
# about it name them; zorvik2/countreader.h is checked against them when
# zorvik2 is compiled.
set(ZORVIK_zorvik2_LEAST_COUNT 5)
set(ZORVIK_zorvik2_MOST_COUNT 30)

set(ZORVIK_zorvik2_NAME "Zorvik2")
set(ZORVIK_zorvik2_NAME_RU "Зорвик 2")
set(ZORVIK_zorvik2_SUMMARY
    "A quiz of ${ZORVIK_zorvik2_LEAST_COUNT} to ${ZORVIK_zorvik2_MOST_COUNT} questions with a review of mistakes")
set(ZORVIK_zorvik2_SUMMARY_RU
    "Тест из ${ZORVIK_zorvik2_LEAST_COUNT}–${ZORVIK_zorvik2_MOST_COUNT} вопросов с анализом ошибок")

# Sets PROGRAM (its file name), PROGRAM_NAME, PROGRAM_NAME_RU, PROGRAM_SUMMARY
# and PROGRAM_SUMMARY_RU in the caller, for the templates under data/.
macro(zorvik_program_info program)
    set(PROGRAM ${program})
    foreach(field NAME NAME_RU SUMMARY SUMMARY_RU)
        set(PROGRAM_${field} "${ZORVIK_${program}_${field}}")
    endforeach()
endmacro()

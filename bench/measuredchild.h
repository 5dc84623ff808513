#pragma once

#include <cstdint>
#include <string_view>

// The measured processes, which the launcher starts once per measurement. Each
// opens a window on X11, measures it and prints its records (records.h) on
// its standard output; the return value is the process's exit status. This is
// the only part of the benchmarks that knows the programs' windows.

// "window MODE": the window of MODE (a program's name, or bareMode() of it)
// made as the program's main() makes it (in its QuizApplication; a bare window
// in a plain QApplication), shown, up to its first frame; then,
// after a moment's idling, the peak memory of the process. One WindowRecord.
// mainNs is when main() began.
int windowProcess(std::int64_t mainNs, int &argc, char **argv, std::string_view mode);

// "response-run SEED": one whole run of zorvik2 with a generator from SEED:
// 30 typed as the count, then every question answered up to the result. One
// ClickRecord per click of Command1.
int responseProcess(int &argc, char **argv, std::uint64_t seed);

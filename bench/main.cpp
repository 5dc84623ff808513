// Benchmarks of the quiz programs on X11.
//
//   zorvik_bench startup [--runs N]    start-up to the first frame and peak memory
//                                      of each program's window against its bare
//                                      window, measured inside the process
//   zorvik_bench programs [--runs N]   the same of the built programs, each
//                                      against its bare window built as a program
//                                      of its own, seen from outside (the X server)
//   zorvik_bench response [--runs N]   zorvik2: a click of Command1 to the next
//                                      frame, over whole runs of 30 questions
//
// "startup" and "response" launch this same program once per measurement, so
// that every figure comes from a fresh process:
//
//   zorvik_bench window MODE           MODE: zorvik | zorvik1 | zorvik2 |
//                                      bare-zorvik | bare-zorvik1 | bare-zorvik2
//   zorvik_bench response-run SEED
//
// Times are CLOCK_MONOTONIC. Start-up runs from the moment the launcher spawns
// the process to the end of the window's first frame (see frameclock.h), or,
// for "programs", to the moment the X server reports the window painted (see
// paintwatch.h), so it takes in loading and linking the libraries as well as
// the window's own work. The method and the current figures are in README.md
// here.

#include "launcher.h"
#include "measuredchild.h"
#include "monotonic.h"
#include "reports.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// The runs of each benchmark unless --runs says otherwise: start-ups per
// window, and whole runs of zorvik2.
constexpr int startupRuns = 100;
constexpr int responseRuns = 40;

int intOption(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 2; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    }
    return fallback;
}

// Prints the report of what a benchmark collected; fails when it collected
// nothing.
template<typename Samples>
int report(const std::optional<Samples> &samples, void (*print)(const Samples &))
{
    if (!samples)
        return 1;
    print(*samples);
    return 0;
}

int usage()
{
    std::fprintf(stderr,
            "usage: zorvik_bench startup [--runs N] | programs [--runs N] | response [--runs N]\n"
            "       zorvik_bench window MODE | response-run SEED\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::int64_t mainNs = monotonicNs();
    if (argc < 2)
        return usage();
    const std::string_view command = argv[1];
    if (command == "window" && argc >= 3)
        return windowProcess(mainNs, argc, argv, argv[2]);
    if (command == "response-run" && argc >= 3)
        return responseProcess(argc, argv, std::strtoull(argv[2], nullptr, 10));
    if (command == "startup")
        return report(
                collectStartup(intOption(argc, argv, "--runs", startupRuns)), printStartupReport);
    if (command == "programs")
        return report(collectProgramStartup(intOption(argc, argv, "--runs", startupRuns)),
                printProgramStartupReport);
    if (command == "response")
        return report(collectResponse(intOption(argc, argv, "--runs", responseRuns)),
                printResponseReport);
    return usage();
}

/*
 * Prints collected samples as text tables, reducing each list of measurements to medians,
 * percentiles and ratios with the functions of statistics.h. The two start-up reports first go
 * through the modes in the order given, then pair each name in programNames with its bareMode()
 * for the ratios. The response report has no counterpart to compare with and prints one row per
 * list. Nothing is stored between calls, and every list handed to the statistics must hold at
 * least one value.
 */
#include "reports.h"

#include "records.h"
#include "statistics.h"

#include <cstdio>

void printStartupReport(const StartupSamples &samples)
{
    std::printf(
            "Start-up to the first frame, %d interleaved runs per window (ms, median [q1, q3])\n",
            samples.runs);
    std::printf("  %-13s %24s %24s %10s\n", "window", "from spawn", "from main()", "max RSS MiB");
    for (const std::string &mode : samples.modes) {
        const WindowSamples &w = samples.byMode.at(mode);
        // The median averages the two middle values of an even count, while the quartiles are
        // measured values picked by rank: 1, 2, 3, 4 prints 2.5 [1, 3].
        std::printf("  %-13s %8.2f [%6.2f, %6.2f] %8.2f [%6.2f, %6.2f] %10.2f\n", mode.c_str(),
                median(w.fromSpawnMs), percentile(w.fromSpawnMs, 25), percentile(w.fromSpawnMs, 75),
                median(w.fromMainMs), percentile(w.fromMainMs, 25), percentile(w.fromMainMs, 75),
                median(w.maxRssMib));
    }
    std::printf("Phases (ms, medians): spawn-main, QApplication, window constructor, show(), "
                "show()-first frame\n");
    for (const std::string &mode : samples.modes) {
        std::printf("  %-13s", mode.c_str());
        // The columns carry no names of their own, so phasesMs must be in the order of the heading
        // above.
        for (const std::vector<double> &phase : samples.byMode.at(mode).phasesMs)
            std::printf(" %7.2f", median(phase));
        std::printf("\n");
    }
    std::printf("Ratios program / bare window (medians; 95 %% bootstrap interval)\n");
    // Both the program and its bare mode need an entry in byMode, even if modes does not list
    // them.
    for (const std::string_view program : programNames) {
        const WindowSamples &a = samples.byMode.at(std::string(program));
        const WindowSamples &b = samples.byMode.at(bareMode(program));
        const Interval fromSpawn = ratioInterval(a.fromSpawnMs, b.fromSpawnMs);
        const Interval fromMain = ratioInterval(a.fromMainMs, b.fromMainMs);
        // The ratio is one median over the other, not a median of ratios run by run: 120 ms
        // against 100 ms prints 1.200. Memory gets a plain ratio without an interval. The string
        // copies give printf the terminated text that a string_view does not promise, and live
        // until the call returns.
        std::printf("  %-22s start-up %.3f [%.3f, %.3f]   from main() %.3f [%.3f, %.3f]   "
                    "max RSS %.3f\n",
                std::string(program).c_str(), median(a.fromSpawnMs) / median(b.fromSpawnMs),
                fromSpawn.low, fromSpawn.high, median(a.fromMainMs) / median(b.fromMainMs),
                fromMain.low, fromMain.high, median(a.maxRssMib) / median(b.maxRssMib));
    }
}

void printProgramStartupReport(const ProgramStartupSamples &samples)
{
    std::printf("The built programs from spawn to the first paint of their window, seen by the "
                "X server, %d interleaved runs per program (ms, median [q1, q3])\n",
            samples.runs);
    std::printf("  %-13s %24s %10s\n", "program", "spawn to first paint", "VmHWM MiB");
    for (const std::string &mode : samples.modes) {
        const ProgramSamples &p = samples.byMode.at(mode);
        std::printf("  %-13s %8.2f [%6.2f, %6.2f] %10.2f\n", mode.c_str(), median(p.firstPaintMs),
                percentile(p.firstPaintMs, 25), percentile(p.firstPaintMs, 75), median(p.peakMib));
    }
    // Printed beside the table because these fills did not end a wait for the first paint; the
    // count covers all programs together.
    std::printf("  (%d fills of a new window in one colour, before its first paint, not counted)\n",
            samples.oneColourFills);
    std::printf("Ratios program / bare window program (medians; 95 %% bootstrap interval)\n");
    for (const std::string_view program : programNames) {
        const ProgramSamples &a = samples.byMode.at(std::string(program));
        const ProgramSamples &b = samples.byMode.at(bareMode(program));
        // The interval comes from resampling the raw times, so it need not lie evenly around the
        // ratio printed before it.
        const Interval interval = ratioInterval(a.firstPaintMs, b.firstPaintMs);
        std::printf("  %-22s start-up %.3f [%.3f, %.3f]   VmHWM %.3f\n",
                std::string(program).c_str(), median(a.firstPaintMs) / median(b.firstPaintMs),
                interval.low, interval.high, median(a.peakMib) / median(b.peakMib));
    }
}

void printResponseReport(const ResponseSamples &samples)
{
    std::printf("zorvik2, a click of Command1 to the next frame: %d runs of 30 questions, "
                "%zu clicks (ms)\n",
            samples.runs, samples.responseMs.size());
    // Percentile 100 is the largest value. With fewer than 100 clicks p99 is that same value: for
    // 50 the rank is 49.5 rounded up to 50.
    const auto row = [](const char *name, const std::vector<double> &v) {
        std::printf("  %-34s median %6.3f  p99 %6.3f  max %6.3f\n", name, median(v),
                percentile(v, 99), percentile(v, 100));
    };
    row("release to frame (the response)", samples.responseMs);
    // Each row takes its median and percentiles from its own list, so the indented parts need not
    // add up to the response above them.
    row("  the handler (release delivered)", samples.handlerMs);
    row("  handler done to frame begun", samples.waitMs);
    row("  the frame (paint, flush, X sync)", samples.frameMs);
    row("press to frame", samples.fromPressMs);
    row("the start click only", samples.startClickMs);
    row("answer clicks only", samples.answerClickMs);
}

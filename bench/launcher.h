#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The launcher: starts this same program once per measurement as a measured
// child (measuredchild.h) and reads its records (records.h), or starts a built
// program and watches its window from outside (paintwatch.h), and turns what
// it learns into samples, in milliseconds and MiB, for the reports
// (reports.h). A failed child is reported on stderr and ends the collection.

// The output of one child and whether it exited with status 0; spawnNs is when
// the launcher spawned it (CLOCK_MONOTONIC).
struct ChildRun {
    std::int64_t spawnNs = 0;
    std::string output;
    bool ok = false;
};

// Runs this program with args, collecting its standard output.
ChildRun runChild(const std::vector<std::string> &args);

// The phases of a start-up: spawn to main(), the application object, the
// window's constructor, show(), and show() to the end of the first frame.
inline constexpr int startupPhaseCount = 5;

struct WindowSamples {
    std::vector<double> fromSpawnMs;
    std::vector<double> fromMainMs;
    std::vector<double> maxRssMib;
    std::array<std::vector<double>, startupPhaseCount> phasesMs;
};

struct StartupSamples {
    int runs = 0;
    std::vector<std::string> modes; // each program, then its bare window
    std::map<std::string, WindowSamples> byMode;
};

// `runs` rounds of every window, in a shuffled order in each round, after two
// rounds that fill the caches and are dropped.
std::optional<StartupSamples> collectStartup(int runs);

// The built programs, each started as a program of its own (the file the
// build made), and each bare window as a plain Qt program of its own: from
// the spawn to the first paint of the window as the X server saw it
// (paintwatch.h), and the peak memory (VmHWM) 50 ms after it.
struct ProgramSamples {
    std::vector<double> firstPaintMs;
    std::vector<double> peakMib;
};

struct ProgramStartupSamples {
    int runs = 0;
    int oneColourFills = 0; // not counted as paints (paintwatch.h)
    std::vector<std::string> modes; // each program, then its bare window
    std::map<std::string, ProgramSamples> byMode;
};

// As collectStartup(), round by round.
std::optional<ProgramStartupSamples> collectProgramStartup(int runs);

struct ResponseSamples {
    int runs = 0;
    // Per click: release to frame (the response), press to frame, and the
    // parts of the response: the handler, the wait for the update, the frame.
    std::vector<double> responseMs;
    std::vector<double> fromPressMs;
    std::vector<double> handlerMs;
    std::vector<double> waitMs;
    std::vector<double> frameMs;
    // The response of the start click, and of the answer clicks.
    std::vector<double> startClickMs;
    std::vector<double> answerClickMs;
};

// `runs` whole runs of zorvik2, each in its own process with its own seed.
std::optional<ResponseSamples> collectResponse(int runs);

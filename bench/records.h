#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The lines a measured child prints on its standard output and the launcher
// reads back: one record per line, written as "name value name value ...".
// Each record's field table (in records.cpp) is the only place its format is
// written down; toLine() and fromLine() both work from it.

// The programs measured, each against its bare window; as child modes, the
// program's name and bareMode() of it.
inline constexpr std::array<std::string_view, 3> programNames { "zorvik", "zorvik1", "zorvik2" };
std::string bareMode(std::string_view program);

// What "window MODE" measures: when the process reached main(), made its
// QApplication and its window, returned from show(), and finished its first
// frame (CLOCK_MONOTONIC, ns), and then its peak memory.
struct WindowRecord {
    std::int64_t mainNs = 0;
    std::int64_t appNs = 0;
    std::int64_t windowNs = 0;
    std::int64_t shownNs = 0;
    std::int64_t frameNs = 0;
    std::int64_t maxRssKb = 0;

    std::string toLine() const;
    static std::optional<WindowRecord> fromLine(std::string_view line);
};

// One click of Command1 in "response-run SEED": when the press and the release
// were sent, when the release had been handled, and when the next frame began
// and was done (CLOCK_MONOTONIC, ns).
struct ClickRecord {
    std::int64_t click = 0;
    std::int64_t pressNs = 0;
    std::int64_t releaseNs = 0;
    std::int64_t handledNs = 0;
    std::int64_t frameStartNs = 0;
    std::int64_t frameEndNs = 0;

    std::string toLine() const;
    static std::optional<ClickRecord> fromLine(std::string_view line);
};

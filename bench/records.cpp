/*
 * Converts records to text lines and back through one table per record type, which pairs each
 * printed name with a pointer to the member holding its value. The templates writeLine() and
 * readLine() walk that table in order, so writer and reader agree without any code specific to a
 * record. The public toLine() and fromLine() only choose the table.
 */
#include "records.h"

#include <algorithm>
#include <charconv>

namespace {

template<class Record> struct Field {
    std::string_view name;
    std::int64_t Record::*member;
};

// A ClickRecord with click 3 and pressNs 100 starts "click 3 press 100". No newline is added; the
// caller has to end the line.
template<class Record, std::size_t N>
std::string writeLine(const Record &record, const std::array<Field<Record>, N> &fields)
{
    std::string line;
    for (const Field<Record> &field : fields) {
        if (!line.empty())
            line += ' ';
        line += field.name;
        line += ' ';
        line += std::to_string(record.*field.member);
    }
    return line;
}

// The next word of text, skipping the blanks before it; empty at the end.
std::string_view nextWord(std::string_view &text)
{
    const std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) {
        text = {};
        return {};
    }
    text.remove_prefix(begin);
    // The last word has no blank after it, so npos is cut down to the length of the text.
    const std::size_t end = std::min(text.find_first_of(" \t\r\n"), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

// Reads the fields in their order; whatever follows the last one is ignored.
template<class Record, std::size_t N>
std::optional<Record> readLine(std::string_view line, const std::array<Field<Record>, N> &fields)
{
    Record record;
    for (const Field<Record> &field : fields) {
        if (nextWord(line) != field.name)
            return std::nullopt;
        const std::string_view value = nextWord(line);
        std::int64_t number = 0;
        const auto [end, error]
                = std::from_chars(value.data(), value.data() + value.size(), number);
        // The number must fill the whole word: "12x", a missing value and one too large for 64
        // bits all reject the line.
        if (error != std::errc {} || end != value.data() + value.size() || value.empty())
            return std::nullopt;
        record.*field.member = number;
    }
    return record;
}

// A new member needs an entry here and a larger array size; without the entry it is neither
// written nor read, and stays 0 after fromLine(). Names must hold no blanks, since readLine()
// splits at them.
constexpr std::array<Field<WindowRecord>, 6> windowFields { {
        { "main_ns", &WindowRecord::mainNs },
        { "app_ns", &WindowRecord::appNs },
        { "window_ns", &WindowRecord::windowNs },
        { "shown_ns", &WindowRecord::shownNs },
        { "frame_ns", &WindowRecord::frameNs },
        { "maxrss_kb", &WindowRecord::maxRssKb },
} };

constexpr std::array<Field<ClickRecord>, 6> clickFields { {
        { "click", &ClickRecord::click },
        { "press", &ClickRecord::pressNs },
        { "release", &ClickRecord::releaseNs },
        { "handled", &ClickRecord::handledNs },
        { "frame_start", &ClickRecord::frameStartNs },
        { "frame_end", &ClickRecord::frameEndNs },
} };

} // namespace

// "zorvik1" gives "bare-zorvik1". The reports use the same string as the key of the bare window's
// samples.
std::string bareMode(std::string_view program)
{
    return "bare-" + std::string(program);
}

std::string WindowRecord::toLine() const
{
    return writeLine(*this, windowFields);
}

std::optional<WindowRecord> WindowRecord::fromLine(std::string_view line)
{
    return readLine(line, windowFields);
}

std::string ClickRecord::toLine() const
{
    return writeLine(*this, clickFields);
}

std::optional<ClickRecord> ClickRecord::fromLine(std::string_view line)
{
    return readLine(line, clickFields);
}

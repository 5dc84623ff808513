#pragma once

#include <QString>

#include <variant>

// An item of a printed line: a move of the print position to a column, or a
// text written at the print position.
struct PrintColumn {
    int column;
};

using PrintItem = std::variant<PrintColumn, QString>;

// A text of a printed line, at its place from the line's left edge.
struct PrintedText {
    int x;
    QString text;
};

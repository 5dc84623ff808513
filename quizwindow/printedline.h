#pragma once

#include "printitem.h"

#include <QLabel>

#include <vector>

// One line printed onto a window's client area. Its texts stand at set places
// along the line; assistive technology reads the line as one text, in order.
class PrintedLine : public QLabel
{
    Q_OBJECT

public:
    using Segment = PrintedText;

    PrintedLine(std::vector<Segment> segments, QWidget *parent = nullptr);

    // Where the items of a printed line stand in a font: a column item moves
    // the print position to that many blanks from the left edge; consecutive
    // texts are set apart by a dash.
    static std::vector<Segment> place(const QFont &font, const std::vector<PrintItem> &items);
    static QString separator();
    // How far placed texts reach from the line's left edge in a font: to where
    // the last one's advance ends or, for a glyph that reaches past its
    // advance, where its ink ends.
    static int rightEdge(const QFont &font, const std::vector<Segment> &placed);

    const std::vector<Segment> &segments() const { return m_segments; }
    // Where the texts stand in the parent's pixels, from the first text's
    // place to the right edge.
    QRect textBox() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Segment> m_segments;
};

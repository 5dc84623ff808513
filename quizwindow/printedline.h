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

    const std::vector<Segment> &segments() const { return m_segments; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Segment> m_segments;
};

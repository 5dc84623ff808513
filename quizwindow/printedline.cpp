#include "printedline.h"

#include <QPainter>

PrintedLine::PrintedLine(std::vector<Segment> segments, QWidget *parent)
    : QLabel(parent), m_segments(std::move(segments))
{
    QString all;
    for (const Segment &segment : m_segments)
        all += segment.text;
    setTextFormat(Qt::PlainText);
    setText(all);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PrintedLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int baseline = fontMetrics().ascent();
    for (const Segment &segment : m_segments)
        painter.drawText(segment.x, baseline, segment.text);
}

/*
 * Lays out a printed line for a font and paints it. place() turns items into segments with pixel
 * positions; the constructor keeps them and paintEvent() draws them unchanged, so the widget needs
 * the same font they were placed with.
 */
#include "printedline.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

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

QString PrintedLine::separator()
{
    return QStringLiteral(" — ");
}

std::vector<PrintedLine::Segment> PrintedLine::place(
        const QFont &font, const std::vector<PrintItem> &items)
{
    const QFontMetrics metrics(font);
    std::vector<Segment> placed;
    int x = 0;
    bool afterText = false;
    for (const PrintItem &item : items) {
        if (const auto *column = std::get_if<PrintColumn>(&item)) {
            // The position never moves back: with blanks 4 pixels wide, column 10 means 40, but
            // after text ending at 55 it stays 55. No dash follows a column move.
            x = std::max(x, column->column * metrics.horizontalAdvance(QLatin1Char(' ')));
            afterText = false;
            continue;
        }
        const QString &text = std::get<QString>(item);
        if (afterText) {
            placed.push_back({ x, separator() });
            x += metrics.horizontalAdvance(separator());
        }
        placed.push_back({ x, text });
        x += metrics.horizontalAdvance(text);
        afterText = true;
    }
    return placed;
}

int PrintedLine::rightEdge(const QFont &font, const std::vector<Segment> &placed)
{
    if (placed.empty())
        return 0;
    const QFontMetrics metrics(font);
    const Segment &last = placed.back();
    // place() never moves left, so the last segment starts furthest right. QRect::right() is the
    // last pixel inside, hence the 1: ink up to pixel 31 needs 32.
    return last.x
            + std::max(metrics.horizontalAdvance(last.text),
                    metrics.boundingRect(last.text).right() + 1);
}

QRect PrintedLine::textBox() const
{
    const int left = m_segments.empty() ? 0 : m_segments.front().x;
    return QRect(x() + left, y(), rightEdge(font(), m_segments) - left, height());
}

void PrintedLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // drawText() takes the baseline, so the ascent puts the line's top at the widget's top.
    const int baseline = fontMetrics().ascent();
    for (const Segment &segment : m_segments)
        painter.drawText(segment.x, baseline, segment.text);
}

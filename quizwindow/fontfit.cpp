#include "fontfit.h"

#include "printedline.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <optional>

namespace {

// Families to fall back on, after the toolkit's generic sans-serif.
QStringList knownFamilies()
{
#if defined(Q_OS_WIN)
    return { QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"), QStringLiteral("Arial") };
#elif defined(Q_OS_MACOS)
    return { QStringLiteral("Helvetica Neue"), QStringLiteral("Helvetica") };
#else
    return { QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
        QStringLiteral("Noto Sans") };
#endif
}

// The width of a text as the sum of its characters' advances: close to the
// shaped width, and far cheaper. Only texts near a box's edge by this
// reckoning are measured exactly.
class QuickWidths
{
public:
    explicit QuickWidths(const QFontMetrics &metrics) : m_metrics(metrics) { }

    int of(const QString &text)
    {
        int width = 0;
        for (const QChar c : text) {
            auto it = m_advances.constFind(c.unicode());
            if (it == m_advances.cend())
                it = m_advances.insert(c.unicode(), m_metrics.horizontalAdvance(c));
            width += *it;
        }
        return width;
    }

    // Whether a text is so far inside the width that kerning cannot take it out.
    bool clearlyWithin(const QString &text, int width) { return of(text) <= margined(width); }

    // Whether a text wrapped at its blanks clearly stands in a box: each line
    // as the sum of its characters stays far enough inside the width, and the
    // lines fit the height. The shaped lines are no wider than that margin
    // allows, so wrapped for real the text takes no more lines.
    bool clearlyWraps(const QString &text, QSize box)
    {
        const int width = margined(box.width());
        const int blank = of(QStringLiteral(" "));
        int lines = 1;
        int line = 0;
        for (const QString &word : text.split(u' ')) {
            const int w = of(word);
            if (w > width)
                return false;
            if (line > 0 && line + blank + w > width) {
                ++lines;
                line = w;
            } else {
                line += (line > 0 ? blank : 0) + w;
            }
        }
        return m_metrics.height() + (lines - 1) * m_metrics.lineSpacing() <= box.height();
    }

private:
    static int margined(int width) { return width - 2 - width / 16; }

    const QFontMetrics &m_metrics;
    QHash<char16_t, int> m_advances;
};

// The longest texts first: a font that does not fit is found out after few
// measurements.
QStringList longestFirst(QStringList texts)
{
    std::stable_sort(texts.begin(), texts.end(),
            [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return texts;
}

} // namespace

void FontFit::addWrapped(QSize box, int flags, const QStringList &texts)
{
    m_wrapped.append({ box, flags | Qt::TextWordWrap, longestFirst(texts) });
}

void FontFit::addLine(QSize box, const QStringList &texts)
{
    m_lines.append({ box, 0, longestFirst(texts) });
}

void FontFit::addButton(const QPushButton *button, const QStringList &texts)
{
    m_buttons.append({ button, longestFirst(texts) });
}

void FontFit::addPrint(QSize area, const std::vector<std::vector<PrintItem>> &lines)
{
    m_printArea = area;
    m_print = lines;
}

bool FontFit::fits(const QFont &font) const
{
    const QFontMetrics metrics(font);
    QuickWidths quick(metrics);

    for (const Wrapped &line : m_lines) {
        if (metrics.height() > line.box.height())
            return false;
        for (const QString &text : line.texts) {
            if (!quick.clearlyWithin(text, line.box.width())
                    && metrics.horizontalAdvance(text) > line.box.width())
                return false;
        }
    }
    for (const Wrapped &wrapped : m_wrapped) {
        if (metrics.height() > wrapped.box.height())
            return false;
        for (const QString &text : wrapped.texts) {
            if (quick.clearlyWraps(text, wrapped.box))
                continue;
            const QRect needed
                    = metrics.boundingRect(QRect(QPoint(), wrapped.box), wrapped.flags, text);
            if (needed.width() > wrapped.box.width() || needed.height() > wrapped.box.height())
                return false;
        }
    }
    for (const Button &button : m_buttons) {
        QStyleOptionButton option;
        option.initFrom(button.button);
        option.fontMetrics = metrics;
        for (const QString &text : button.texts) {
            const QSize content(metrics.horizontalAdvance(text), metrics.height());
            option.text = text;
            option.rect = QRect(QPoint(), content);
            const QSize needed = button.button->style()->sizeFromContents(
                    QStyle::CT_PushButton, &option, content, button.button);
            if (needed.width() > button.button->width()
                    || needed.height() > button.button->height())
                return false;
        }
    }
    if (!m_print.empty()) {
        if (int(m_print.size()) * metrics.height() > m_printArea.height())
            return false;
        for (const std::vector<PrintItem> &line : m_print) {
            if (PrintedLine::rightEdge(font, PrintedLine::place(font, line)) > m_printArea.width())
                return false;
        }
    }
    return true;
}

QFont FontFit::choose(QFont desktop, qreal startSize, qreal leastSize) const
{
    const auto firstFitting = [&](QFont font, qreal least) -> std::optional<QFont> {
        for (qreal size = startSize; size >= least; size -= 0.5) {
            font.setPointSizeF(size);
            if (fits(font))
                return font;
        }
        return std::nullopt;
    };

    if (auto font = firstFitting(desktop, leastSize))
        return *font;

    // Families that may fit where the desktop's does not: with the desktop's
    // weight and style first, then plain.
    QFont generic = desktop;
    generic.setFamilies({});
    generic.setFamily(QStringLiteral("Sans Serif"));
    generic.setStyleHint(QFont::SansSerif);
    QList<QFont> fallbacks { generic };
    for (const QString &family : knownFamilies()) {
        QFont known = desktop;
        known.setFamilies({});
        known.setFamily(family);
        fallbacks << known;
    }
    for (bool plain : { false, true }) {
        for (QFont fallback : fallbacks) {
            if (plain) {
                fallback.setWeight(QFont::Normal);
                fallback.setItalic(false);
            }
            if (QFontInfo(fallback).family() == QFontInfo(desktop).family() && !plain)
                continue;
            if (auto font = firstFitting(fallback, leastSize))
                return *font;
        }
    }
    // Nothing fits at a readable size: the least clipping, at the smallest.
    if (auto font = firstFitting(desktop, 5))
        return *font;
    desktop.setPointSizeF(leastSize);
    return desktop;
}

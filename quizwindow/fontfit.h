#pragma once

#include "printitem.h"

#include <QFont>
#include <QList>
#include <QSize>
#include <QStringList>

#include <vector>

class QPushButton;

// Chooses a font in which every text that can appear in a box fits that box,
// by measuring them: the desktop's own family, style and weight, stepped down
// from its starting size to a readable least size; where no size of it fits,
// a family that does (the toolkit's generic sans-serif, then a family known on
// the platform); only where none fits, the desktop's family at its smallest.
class FontFit
{
public:
    // A box that shows its text wrapped at word boundaries (alignment flags as
    // it draws them), or on one line.
    void addWrapped(QSize box, int flags, const QStringList &texts);
    void addLine(QSize box, const QStringList &texts);
    // A command button shows its caption on one line with the style's margins.
    void addButton(const QPushButton *button, const QStringList &texts);
    // Lines printed from the top of the window down, each inside the width and
    // all of them above the height: the printed lines of the longest print.
    void addPrint(QSize area, const std::vector<std::vector<PrintItem>> &lines);

    QFont choose(QFont desktop, qreal startSize, qreal leastSize) const;
    bool fits(const QFont &font) const;

private:
    struct Wrapped {
        QSize box;
        int flags;
        QStringList texts;
    };
    struct Button {
        const QPushButton *button;
        QStringList texts;
    };
    QList<Wrapped> m_wrapped;
    QList<Wrapped> m_lines;
    QList<Button> m_buttons;
    QSize m_printArea;
    std::vector<std::vector<PrintItem>> m_print;
};

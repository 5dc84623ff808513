#pragma once

#include "quizwindow/controldesign.h"

#include <QWidget>

// The yardstick for a quiz window: a plain QWidget of the same size with plain
// QLabel, QRadioButton, QPushButton and QLineEdit children at the places of the
// design, with its texts and shown as it shows them, and nothing else: no
// title, icon, font, tab order, handlers or bank.
class BareWindow : public QWidget
{
public:
    explicit BareWindow(const WindowDesign &design);
};

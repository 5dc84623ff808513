#pragma once

#include <QApplication>

// The application object of a quiz program. Qt's own texts (the context menu
// of the count box, say) are Russian, from Qt's translations, like every other
// text of the window, and the window reads left to right under every locale.
// The program has no command line: Qt is handed the program's name alone, so
// none of Qt's own options (-platform, -style, -stylesheet ...) acts.
// Where the window cannot be opened (no display, a display that refuses the
// program, a platform plugin that is not installed or cannot start, a screen
// the window cannot be painted on, no thread to be had), the
// program says so in one line with what to do, and ends with status 1, before
// Qt gives up with advice that does not apply. A scale factor that could make
// no window is ignored, with a line that says so; and where there is no
// session bus, libdbus is kept from starting one that would outlive the
// program. A warning of Qt's own that means nothing to the user (Qt 6.8's
// screen-reader bridge on an event of Orca 48 it does not know) is left out,
// and not made fatal by QT_FATAL_WARNINGS.
class QuizApplication : public QApplication
{
    Q_OBJECT

public:
    QuizApplication(int &argc, char **argv);

private:
    static int &prepareStart(int argc, char **argv);
};

// Qt's Russian translation of its own texts, installed where there is one,
// and the layout left to right.
void installQtTranslation(QCoreApplication *application);

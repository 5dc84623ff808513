#pragma once

#include <QApplication>

// The application object of a quiz program. Qt's own texts (the context menu
// of the count box, say) are Russian, from Qt's translations, like every other
// text of the window, and the window reads left to right under every locale.
// Where there is no display to open the window on, or the platform plugin
// cannot start, the program says so in one line with what to do, and ends
// with status 1, before Qt gives up with advice that does not apply.
class QuizApplication : public QApplication
{
    Q_OBJECT

public:
    QuizApplication(int &argc, char **argv);

private:
    static int &requireDisplay(int &argc, char **argv);
};

// Qt's Russian translation of its own texts, installed where there is one,
// and the layout left to right.
void installQtTranslation(QCoreApplication *application);

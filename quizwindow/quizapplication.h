#pragma once

#include <QApplication>

// The application object of a quiz program. Qt's own texts (the context menu
// of the count box, say) come in the user's language, from Qt's translations.
// Where there is no display to open the window on, the program says so in one
// line and ends with status 1, before Qt gives up with advice that does not
// apply.
class QuizApplication : public QApplication
{
    Q_OBJECT

public:
    QuizApplication(int &argc, char **argv);

private:
    static int &requireDisplay(int &argc, char **argv);
};

// Qt's translation of its own texts into the language of the user's locale,
// installed where there is one.
void installQtTranslation(QCoreApplication *application);

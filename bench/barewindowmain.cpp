// The bare window of one program (barewindow.h) as a plain Qt program of its
// own; the build makes one for each program, ZORVIK_DESIGN naming its design.

#include "barewindow.h"
#include "quizwindow/windowdesigns.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window(ZORVIK_DESIGN);
    window.show();
    return app.exec();
}

// The bare window of one program (barewindow.h) as a plain Qt program of its
// own; the build makes one for each program, ZORVIK_DESIGN naming its design
// and windowdesign.h coming from the program's folder.

#include "barewindow.h"
#include "windowdesign.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window(ZORVIK_DESIGN);
    window.show();
    return app.exec();
}

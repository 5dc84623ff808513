// zorvik_bare_window PROGRAM: the bare window of PROGRAM (barewindow.h) as a
// program of its own, made and shown as a plain Qt program would, for the
// start-up of the built programs to be set against.

#include "barewindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const WindowDesign *design = argc == 2 ? programDesign(argv[1]) : nullptr;
    if (!design) {
        std::fprintf(stderr, "usage: zorvik_bare_window zorvik | zorvik1 | zorvik2\n");
        return 2;
    }
    BareWindow window(*design);
    window.show();
    return app.exec();
}

#include "form1.h"

#include "startup/quizapplication.h"

int main(int argc, char *argv[])
{
    QuizApplication app(argc, argv);
    zorvik1::Form1 window;
    window.show();
    return app.exec();
}

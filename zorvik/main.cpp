#include "form1.h"

#include "startup/quizapplication.h"

int main(int argc, char *argv[])
{
    QuizApplication app(argc, argv);
    zorvik::Form1 window;
    window.show();
    return app.exec();
}

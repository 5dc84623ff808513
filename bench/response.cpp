// zorvik2's response to its main button: a click of Command1, from the click,
// through its handler, to the end of the frame that shows the next question
// (or the result) and the X server's having taken that frame in. Qt Test's
// QBENCHMARK times the clicks of one whole run of the longest count, every
// question answered, and -median runs it again in fresh windows.

#include "quizwindow/randomgenerator.h"
#include "startup/quizapplication.h"
#include "zorvik2/countreader.h"
#include "zorvik2/form1.h"

#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

class Response : public QObject
{
    Q_OBJECT

private slots:
    void command1Click();
};

namespace {

// A round trip to the X server: it has handled every request sent before.
void syncWithServer()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

void Response::command1Click()
{
    zorvik2::Form1 window(RandomGenerator::fromSeed(1));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(window.Text1(), QString::number(mostCount));
    QTest::mouseClick(window.Command1(), Qt::LeftButton); // the first question
    int click = 0;
    QBENCHMARK
    {
        window.Option(1 + click++ % window.optionCount())->setChecked(true);
        QTest::mouseClick(window.Command1(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(); // the update request: the frame is painted
        syncWithServer();
    }
    // The clicks were the run's questions after the first, then the result.
    QVERIFY(window.Option(1)->isHidden());
}

int main(int argc, char *argv[])
{
    QuizApplication app(argc, argv);
    Response response;
    // One click per question of the run: iterations cannot outnumber them.
    return QTest::qExec(&response,
            app.arguments() << QStringLiteral("-iterations") << QString::number(mostCount));
}

#include "response.moc"

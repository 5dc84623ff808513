#include "measuredchild.h"

#include "barewindow.h"
#include "frameclock.h"
#include "monotonic.h"
#include "records.h"

#include "quizwindow/quizapplication.h"
#include "quizwindow/randomgenerator.h"
#include "zorvik/form1.h"
#include "zorvik1/form1.h"
#include "zorvik2/form1.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

long maxRssKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void printRecord(const std::string &line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

// Runs the event loop for ms milliseconds.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the window has painted more than `frames` frames;
// false when none came within a second.
bool waitForFrame(FrameClock &clock, int frames)
{
    if (clock.frames() > frames)
        return true;
    QEventLoop loop;
    clock.setOnFrame([&] {
        if (clock.frames() > frames)
            loop.quit();
    });
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    clock.setOnFrame({});
    return clock.frames() > frames;
}

// A program's window is made as its main() makes it, in the program's own
// application object (QuizApplication: the display check, Qt's translation);
// a bare window in a plain QApplication.
template<class Application, class Window, class... Args>
int measureWindow(std::int64_t mainNs, int &argc, char **argv, Args &&...args)
{
    FrameClockApplication<Application> app(argc, argv);
    WindowRecord record;
    record.mainNs = mainNs;
    record.appNs = monotonicNs();
    Window window(std::forward<Args>(args)...);
    record.windowNs = monotonicNs();
    app.clock().watch(&window);
    window.show();
    record.shownNs = monotonicNs();
    if (!waitForFrame(app.clock(), 0)) {
        std::fprintf(stderr, "no frame painted\n");
        return 1;
    }
    record.frameNs = app.clock().lastFrameNs();
    idle(50);
    record.maxRssKb = maxRssKb();
    printRecord(record.toLine());
    return 0;
}

void sendMouse(QWidget *widget, QEvent::Type type)
{
    const QPointF local = QRectF(widget->rect()).center();
    QMouseEvent event(type, local, widget->mapTo(widget->window(), local),
            widget->mapToGlobal(local), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        const int key = Qt::Key_0 + (c.unicode() - '0');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

} // namespace

int windowProcess(std::int64_t mainNs, int &argc, char **argv, std::string_view mode)
{
    if (mode == "zorvik")
        return measureWindow<QuizApplication, zorvik::Form1>(mainNs, argc, argv);
    if (mode == "zorvik1")
        return measureWindow<QuizApplication, zorvik1::Form1>(mainNs, argc, argv);
    if (mode == "zorvik2")
        return measureWindow<QuizApplication, zorvik2::Form1>(mainNs, argc, argv);
    for (const std::string_view program : programNames) {
        if (mode == bareMode(program))
            return measureWindow<QApplication, BareWindow>(
                    mainNs, argc, argv, *programDesign(program));
    }
    std::fprintf(stderr, "unknown window %s\n", std::string(mode).c_str());
    return 2;
}

// For each click of Command1 the record says when the press and the release
// (where the button clicks and the handler runs) were sent, when the release
// had been handled, and when the next frame, the one that shows the next
// question or the result, began and was done. Handling the release paints the
// button once itself, before its handler runs; that frame does not count.
int responseProcess(int &argc, char **argv, std::uint64_t seed)
{
    FrameClockApplication<QuizApplication> app(argc, argv);
    zorvik2::Form1 window(RandomGenerator::fromSeed(seed));
    FrameClock &clock = app.clock();
    clock.watch(&window);
    window.show();
    if (!waitForFrame(clock, 0)) {
        std::fprintf(stderr, "no first frame\n");
        return 1;
    }
    idle(50);
    window.Text1()->setFocus();
    typeText(window.Text1(), QStringLiteral("30"));
    idle(20);

    constexpr int clicks = 1 + 30; // the start, then one per question
    for (int i = 0; i < clicks; ++i) {
        if (i > 0) {
            // An answer, right or wrong as it falls.
            QWidget *option = window.Option(1 + (i * 7) % 4);
            sendMouse(option, QEvent::MouseButtonPress);
            sendMouse(option, QEvent::MouseButtonRelease);
            idle(20);
        }
        CommandButton *command = window.Command1();
        ClickRecord record;
        record.click = i;
        record.pressNs = monotonicNs();
        sendMouse(command, QEvent::MouseButtonPress);
        record.releaseNs = monotonicNs();
        sendMouse(command, QEvent::MouseButtonRelease);
        record.handledNs = monotonicNs();
        if (!waitForFrame(clock, clock.frames())) {
            std::fprintf(stderr, "no frame after click %d\n", i);
            return 1;
        }
        record.frameStartNs = clock.lastFrameStartNs();
        record.frameEndNs = clock.lastFrameNs();
        printRecord(record.toLine());
        idle(20);
    }
    if (window.Command1()->text() != QStringLiteral("закончить")) {
        std::fprintf(stderr, "the run did not reach the result\n");
        return 1;
    }
    return 0;
}

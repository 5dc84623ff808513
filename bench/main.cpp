// Benchmarks of the quiz programs on X11.
//
//   zorvik_bench startup [--runs N]    start-up to the first frame and peak memory
//                                      of each program against its bare window
//   zorvik_bench response [--runs N]   zorvik2: a click of Command1 to the next
//                                      frame, over whole runs of 30 questions
//
// Both launch this same program once per measurement, so that every figure
// comes from a fresh process:
//
//   zorvik_bench window MODE           MODE: zorvik | zorvik1 | zorvik2 |
//                                      bare-zorvik | bare-zorvik1 | bare-zorvik2
//   zorvik_bench response-run SEED
//
// Times are CLOCK_MONOTONIC. Start-up runs from the moment the launcher spawns
// the process to the end of the window's first frame (see frameclock.h), so it
// takes in loading and linking the libraries as well as the window's own work.

#include "barewindow.h"
#include "frameclock.h"
#include "monotonic.h"

#include "quizwindow/randomgenerator.h"
#include "quizwindow/windowdesigns.h"
#include "zorvik/form1.h"
#include "zorvik1/form1.h"
#include "zorvik2/form1.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char **environ;

namespace {

// ---------------------------------------------------------------------------
// Measured processes

long maxRssKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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
bool waitForFrame(FrameClockApplication &app, int frames)
{
    if (app.frames() > frames)
        return true;
    QEventLoop loop;
    QObject::connect(&app, &FrameClockApplication::framePainted, &loop, [&] {
        if (app.frames() > frames)
            loop.quit();
    });
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    return app.frames() > frames;
}

// The window as the program's main() makes it, shown, up to its first frame;
// then, after a moment's idling, the peak memory of the process.
template<class Window, class... Args>
int measureWindow(std::int64_t mainNs, int &argc, char **argv, Args &&...args)
{
    FrameClockApplication app(argc, argv);
    const std::int64_t appNs = monotonicNs();
    Window window(std::forward<Args>(args)...);
    const std::int64_t windowNs = monotonicNs();
    app.watch(&window);
    window.show();
    const std::int64_t shownNs = monotonicNs();
    if (!waitForFrame(app, 0)) {
        std::fprintf(stderr, "no frame painted\n");
        return 1;
    }
    const std::int64_t frameNs = app.lastFrameNs();
    idle(50);
    std::printf(
            "main_ns %lld app_ns %lld window_ns %lld shown_ns %lld frame_ns %lld maxrss_kb %ld\n",
            (long long)mainNs, (long long)appNs, (long long)windowNs, (long long)shownNs,
            (long long)frameNs, maxRssKb());
    return 0;
}

int windowProcess(std::int64_t mainNs, int &argc, char **argv, std::string_view mode)
{
    if (mode == "zorvik")
        return measureWindow<zorvik::Form1>(mainNs, argc, argv);
    if (mode == "zorvik1")
        return measureWindow<zorvik1::Form1>(mainNs, argc, argv);
    if (mode == "zorvik2")
        return measureWindow<zorvik2::Form1>(mainNs, argc, argv);
    if (mode == "bare-zorvik")
        return measureWindow<BareWindow>(mainNs, argc, argv, zorvikWindow);
    if (mode == "bare-zorvik1")
        return measureWindow<BareWindow>(mainNs, argc, argv, zorvik1Window);
    if (mode == "bare-zorvik2")
        return measureWindow<BareWindow>(mainNs, argc, argv, zorvik2Window);
    std::fprintf(stderr, "unknown window %s\n", std::string(mode).c_str());
    return 2;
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

// One whole run of zorvik2: 30 typed as the count, then every question answered
// up to the result. For each click of Command1 it writes when the press and the
// release (where the button clicks and the handler runs) were sent, when the
// release had been handled, and when the next frame, the one that shows the
// next question or the result, began and was done. Handling the release paints
// the button once itself, before its handler runs; that frame does not count.
int responseProcess(int &argc, char **argv, quint64 seed)
{
    FrameClockApplication app(argc, argv);
    zorvik2::Form1 window(RandomGenerator::fromSeed(seed));
    app.watch(&window);
    window.show();
    if (!waitForFrame(app, 0)) {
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
        const std::int64_t pressNs = monotonicNs();
        sendMouse(command, QEvent::MouseButtonPress);
        const std::int64_t releaseNs = monotonicNs();
        sendMouse(command, QEvent::MouseButtonRelease);
        const std::int64_t handledNs = monotonicNs();
        if (!waitForFrame(app, app.frames())) {
            std::fprintf(stderr, "no frame after click %d\n", i);
            return 1;
        }
        std::printf(
                "click %d press %lld release %lld handled %lld frame_start %lld frame_end %lld\n",
                i, (long long)pressNs, (long long)releaseNs, (long long)handledNs,
                (long long)app.lastFrameStartNs(), (long long)app.lastFrameNs());
        idle(20);
    }
    if (window.Command1()->text() != QStringLiteral("закончить")) {
        std::fprintf(stderr, "the run did not reach the result\n");
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Launcher

struct Child {
    std::int64_t spawnNs = 0;
    std::string output;
    bool ok = false;
};

std::string selfPath()
{
    std::array<char, 4096> path {};
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) {
        std::perror("readlink /proc/self/exe");
        std::exit(1);
    }
    return std::string(path.data(), std::size_t(n));
}

Child runChild(const std::vector<std::string> &args)
{
    static const std::string self = selfPath();
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(self.c_str()));
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);

    Child child;
    pid_t pid = 0;
    child.spawnNs = monotonicNs();
    const int error = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (error != 0) {
        std::fprintf(stderr, "posix_spawn: %s\n", std::strerror(error));
        std::exit(1);
    }
    std::array<char, 4096> buffer {};
    ssize_t n = 0;
    while ((n = read(fds[0], buffer.data(), buffer.size())) > 0)
        child.output.append(buffer.data(), std::size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return child;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Nearest-rank percentile.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto rank = std::size_t(std::ceil(p / 100 * double(v.size())));
    return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

// A 95 % bootstrap interval for median(a) / median(b).
std::pair<double, double> ratioInterval(const std::vector<double> &a, const std::vector<double> &b)
{
    std::mt19937_64 random(12345);
    std::vector<double> ratios;
    std::vector<double> ra(a.size()), rb(b.size());
    for (int i = 0; i < 2000; ++i) {
        for (double &x : ra)
            x = a[random() % a.size()];
        for (double &x : rb)
            x = b[random() % b.size()];
        ratios.push_back(median(ra) / median(rb));
    }
    return { percentile(ratios, 2.5), percentile(ratios, 97.5) };
}

int intOption(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 2; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    }
    return fallback;
}

int startupBenchmark(int runs)
{
    const std::vector<std::string> programs { "zorvik", "zorvik1", "zorvik2" };
    std::vector<std::string> modes;
    for (const std::string &p : programs) {
        modes.push_back(p);
        modes.push_back("bare-" + p);
    }
    std::map<std::string, std::vector<double>> fromSpawn, fromMain, rss;
    // The phases: spawn to main(), the application object, the window's
    // constructor, show(), and show() to the end of the first frame.
    constexpr int phaseCount = 5;
    std::map<std::string, std::array<std::vector<double>, phaseCount>> phases;
    std::mt19937 random(1);
    constexpr int warmup = 2; // rounds that fill the caches and are dropped
    for (int run = -warmup; run < runs; ++run) {
        std::vector<std::string> order = modes;
        std::shuffle(order.begin(), order.end(), random);
        for (const std::string &mode : order) {
            const Child child = runChild({ "window", mode });
            long long mainNs = 0, appNs = 0, windowNs = 0, shownNs = 0, frameNs = 0;
            long maxRss = 0;
            if (!child.ok
                    || std::sscanf(child.output.c_str(),
                               "main_ns %lld app_ns %lld window_ns %lld shown_ns %lld frame_ns "
                               "%lld "
                               "maxrss_kb %ld",
                               &mainNs, &appNs, &windowNs, &shownNs, &frameNs, &maxRss)
                            != 6) {
                std::fprintf(stderr, "window %s failed: %s\n", mode.c_str(), child.output.c_str());
                return 1;
            }
            if (run < 0)
                continue;
            fromSpawn[mode].push_back(double(frameNs - child.spawnNs) / 1e6);
            fromMain[mode].push_back(double(frameNs - mainNs) / 1e6);
            rss[mode].push_back(double(maxRss) / 1024);
            const long long marks[] = { child.spawnNs, mainNs, appNs, windowNs, shownNs, frameNs };
            for (int i = 0; i < phaseCount; ++i)
                phases[mode][i].push_back(double(marks[i + 1] - marks[i]) / 1e6);
        }
    }

    std::printf(
            "Start-up to the first frame, %d interleaved runs per window (ms, median [q1, q3])\n",
            runs);
    std::printf("  %-13s %24s %24s %10s\n", "window", "from spawn", "from main()", "max RSS MiB");
    for (const std::string &mode : modes) {
        std::printf("  %-13s %8.2f [%6.2f, %6.2f] %8.2f [%6.2f, %6.2f] %10.2f\n", mode.c_str(),
                median(fromSpawn[mode]), percentile(fromSpawn[mode], 25),
                percentile(fromSpawn[mode], 75), median(fromMain[mode]),
                percentile(fromMain[mode], 25), percentile(fromMain[mode], 75), median(rss[mode]));
    }
    std::printf("Phases (ms, medians): spawn-main, QApplication, window constructor, show(), "
                "show()-first frame\n");
    for (const std::string &mode : modes) {
        std::printf("  %-13s", mode.c_str());
        for (const std::vector<double> &phase : phases[mode])
            std::printf(" %7.2f", median(phase));
        std::printf("\n");
    }
    std::printf("Ratios program / bare window (medians; 95 %% bootstrap interval)\n");
    const auto ratios = [&](const std::string &label, const std::string &a, const std::string &b) {
        const auto [lo, hi] = ratioInterval(fromSpawn[a], fromSpawn[b]);
        const auto [mainLo, mainHi] = ratioInterval(fromMain[a], fromMain[b]);
        std::printf("  %-22s start-up %.3f [%.3f, %.3f]   from main() %.3f [%.3f, %.3f]   "
                    "max RSS %.3f\n",
                label.c_str(), median(fromSpawn[a]) / median(fromSpawn[b]), lo, hi,
                median(fromMain[a]) / median(fromMain[b]), mainLo, mainHi,
                median(rss[a]) / median(rss[b]));
    };
    for (const std::string &p : programs)
        ratios(p, p, "bare-" + p);
    return 0;
}

int responseBenchmark(int runs)
{
    // Per click, in ms: release to frame (the response), press to frame, and
    // the parts of the response: the handler, the wait for the update, the frame.
    std::vector<double> response, fromPress, handler, wait, frame, startClicks, answerClicks;
    for (int run = 0; run < runs; ++run) {
        const Child child = runChild({ "response-run", std::to_string(1000 + run) });
        if (!child.ok) {
            std::fprintf(stderr, "response run %d failed: %s\n", run, child.output.c_str());
            return 1;
        }
        std::istringstream lines(child.output);
        std::string line;
        while (std::getline(lines, line)) {
            int click = 0;
            long long press = 0, release = 0, handled = 0, frameStart = 0, frameEnd = 0;
            if (std::sscanf(line.c_str(),
                        "click %d press %lld release %lld handled %lld frame_start %lld "
                        "frame_end %lld",
                        &click, &press, &release, &handled, &frameStart, &frameEnd)
                    != 6)
                continue;
            const auto ms = [](long long ns) { return double(ns) / 1e6; };
            response.push_back(ms(frameEnd - release));
            fromPress.push_back(ms(frameEnd - press));
            handler.push_back(ms(handled - release));
            wait.push_back(ms(frameStart - handled));
            frame.push_back(ms(frameEnd - frameStart));
            (click == 0 ? startClicks : answerClicks).push_back(ms(frameEnd - release));
        }
    }
    if (response.empty()) {
        std::fprintf(stderr, "no clicks measured\n");
        return 1;
    }
    std::printf("zorvik2, a click of Command1 to the next frame: %d runs of 30 questions, "
                "%zu clicks (ms)\n",
            runs, response.size());
    const auto row = [](const char *name, const std::vector<double> &v) {
        std::printf("  %-34s median %6.3f  p99 %6.3f  max %6.3f\n", name, median(v),
                percentile(v, 99), percentile(v, 100));
    };
    row("release to frame (the response)", response);
    row("  the handler (release delivered)", handler);
    row("  handler done to frame begun", wait);
    row("  the frame (paint, flush, X sync)", frame);
    row("press to frame", fromPress);
    row("the start click only", startClicks);
    row("answer clicks only", answerClicks);
    return 0;
}

int usage()
{
    std::fprintf(stderr,
            "usage: zorvik_bench startup [--runs N] | response [--runs N]\n"
            "       zorvik_bench window MODE | response-run SEED\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::int64_t mainNs = monotonicNs();
    if (argc < 2)
        return usage();
    const std::string_view command = argv[1];
    if (command == "window" && argc >= 3)
        return windowProcess(mainNs, argc, argv, argv[2]);
    if (command == "response-run" && argc >= 3)
        return responseProcess(argc, argv, std::strtoull(argv[2], nullptr, 10));
    if (command == "startup")
        return startupBenchmark(intOption(argc, argv, "--runs", 40));
    if (command == "response")
        return responseBenchmark(intOption(argc, argv, "--runs", 40));
    return usage();
}

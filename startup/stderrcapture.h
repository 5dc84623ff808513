#pragma once

#include <QByteArray>

#include <mutex>
#include <utility>
#include <vector>

// Holds what is written straight to the standard error (file descriptor 2,
// past Qt's messages) from start() to stop(), in memory: libxcb writes there
// why an X server refused the connection. Where that cannot be done (on
// Windows, say), it holds nothing and the text goes out as it comes.
// Should the process be ended meanwhile by a signal (Ctrl-C, a crash, an
// abort), what was held goes to the standard error first, lines noted with
// note() among it in the order they came, and the process ends with the same
// signal.
class StderrCapture
{
public:
    StderrCapture() = default;
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;
    ~StderrCapture();

    void start();
    // Holds a line that is passed on otherwise (one of Qt's messages), for a
    // signal alone: stop() leaves it out.
    void note(const QByteArray &line);
    // Writes a line to the standard error as it was before start(), at once
    // (Qt's messages where QT_DEBUG_PLUGINS asks for them as they come).
    void pass(const QByteArray &line);
    // Puts the standard error back and gives what was held; safe to call
    // more than once.
    QByteArray stop();

private:
    std::mutex lock; // note(), pass() and stop() may come from Qt's threads
    int held = -1; // the memory file that takes the writes
    int saved = -1; // the standard error as it was
    std::vector<std::pair<qint64, qint64>> noted; // where the noted lines begin and end
};

// Where the standard error is closed, points it at /dev/null, so that no file
// the program opens later becomes its standard error.
void keepClosedStderrClosed();

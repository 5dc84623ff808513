#pragma once

#include <QByteArray>

// Holds what is written straight to the standard error (file descriptor 2,
// past Qt's messages) from start() to stop(), in memory: libxcb writes there
// why an X server refused the connection. Where that cannot be done (on
// Windows, say), it holds nothing and the text goes out as it comes.
class StderrCapture
{
public:
    StderrCapture() = default;
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;
    ~StderrCapture();

    void start();
    // Puts the standard error back and gives what was held; safe to call
    // more than once.
    QByteArray stop();

private:
    int held = -1; // the memory file that takes the writes
    int saved = -1; // the standard error as it was
};

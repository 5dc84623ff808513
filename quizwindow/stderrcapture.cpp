/*
 * On Linux, points descriptor 2 at a memory file while a duplicate keeps the old target, then
 * points it back and reads the file out.
 */
#include "stderrcapture.h"

#include <QtGlobal>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

StderrCapture::~StderrCapture()
{
    stop();
}

void StderrCapture::start()
{
#ifdef Q_OS_LINUX
    if (held >= 0)
        return;
    std::fflush(stderr);
    held = memfd_create("stderr", MFD_CLOEXEC);
    saved = held < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (saved < 0 || dup2(held, STDERR_FILENO) < 0) {
        stop();
        return;
    }
#endif
}

QByteArray StderrCapture::stop()
{
    QByteArray text;
#ifdef Q_OS_LINUX
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }
    if (held >= 0) {
        char buffer[4096];
        ssize_t n = 0;
        // Reading needs an explicit offset: the file position shared with descriptor 2 stands
        // after the last write, so a plain read would find nothing.
        while ((n = pread(held, buffer, sizeof buffer, text.size())) > 0)
            text.append(buffer, n);
        close(held);
        held = -1;
    }
#endif
    return text;
}

#include "stderrcapture.h"

#include <QtGlobal>

#include <cstdio>
#include <iterator>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
namespace {

// The signals that end a process, by the user's hand or by a fault, and the
// handlers they had before the capture.
constexpr int endingSignals[]
        = { SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL };
struct sigaction before[std::size(endingSignals)];

// What the handler needs, set before it is installed: the memory file and the
// standard error it stands in for.
volatile sig_atomic_t heldForSignal = -1;
volatile sig_atomic_t savedForSignal = -1;

// Runs in a signal handler: system calls alone. The handler is reset to the
// default on entry and the signal not blocked, so raise() ends the process
// with it, as it would have ended without the capture.
void passOnAndEnd(int signal)
{
    const int held = heldForSignal;
    const int saved = savedForSignal;
    if (held >= 0 && saved >= 0) {
        char buffer[4096];
        off_t at = 0;
        ssize_t n = 0;
        while ((n = pread(held, buffer, sizeof buffer, at)) > 0) {
            at += n;
            for (ssize_t written = 0; written < n;) {
                const ssize_t w = write(saved, buffer + written, std::size_t(n - written));
                if (w <= 0)
                    break;
                written += w;
            }
        }
    }
    raise(signal);
}

} // namespace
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
    heldForSignal = held;
    savedForSignal = saved;
    struct sigaction action = {};
    action.sa_handler = passOnAndEnd;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    // A signal that is ignored (SIGHUP under nohup, SIGINT in a background
    // job) stays ignored.
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
        if (sigaction(endingSignals[i], nullptr, &before[i]) == 0
                && before[i].sa_handler != SIG_IGN)
            sigaction(endingSignals[i], &action, nullptr);
    }
#endif
}

void StderrCapture::note(const QByteArray &line)
{
#ifdef Q_OS_LINUX
    const std::lock_guard guard(lock);
    if (held < 0)
        return;
    const off_t begin = lseek(held, 0, SEEK_END);
    const ssize_t n = begin < 0 ? -1 : write(held, line.constData(), std::size_t(line.size()));
    if (n > 0)
        noted.emplace_back(begin, begin + n);
#else
    Q_UNUSED(line);
#endif
}

void StderrCapture::pass(const QByteArray &line)
{
    const std::lock_guard guard(lock);
#ifdef Q_OS_LINUX
    const int to = saved >= 0 ? saved : STDERR_FILENO;
    for (qsizetype written = 0; written < line.size();) {
        const ssize_t w = write(to, line.constData() + written, std::size_t(line.size() - written));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            break;
        written += w;
    }
#else
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
#endif
}

QByteArray StderrCapture::stop()
{
    const std::lock_guard guard(lock);
    QByteArray text;
#ifdef Q_OS_LINUX
    std::fflush(stderr);
    if (heldForSignal >= 0) {
        for (std::size_t i = 0; i < std::size(endingSignals); ++i)
            sigaction(endingSignals[i], &before[i], nullptr);
        heldForSignal = -1;
        savedForSignal = -1;
    }
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }
    if (held >= 0) {
        char buffer[4096];
        ssize_t n = 0;
        qint64 at = 0;
        while ((n = pread(held, buffer, sizeof buffer, at)) > 0) {
            text.append(buffer, n);
            at += n;
        }
        close(held);
        held = -1;
        // The noted lines out, from the last, so that the places of those
        // before it stay as they were.
        for (auto it = noted.rbegin(); it != noted.rend(); ++it)
            text.remove(it->first, it->second - it->first);
        noted.clear();
    }
#endif
    return text;
}

void keepClosedStderrClosed()
{
#ifdef Q_OS_LINUX
    if (fcntl(STDERR_FILENO, F_GETFD) >= 0 || errno != EBADF)
        return;
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere >= 0 && nowhere != STDERR_FILENO) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
#endif
}

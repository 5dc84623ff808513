#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// What a quiz program says when it cannot start, worked out from what the
// environment holds and what Qt said on the way, and nothing else: the
// application object gathers both and prints the line these functions give,
// after "PROGRAM: ".

// The variables of the environment that decide how the start goes.
struct StartupEnvironment {
    QString platform; // QT_QPA_PLATFORM
    QString display; // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
    // Whether QT_DEBUG_PLUGINS has Qt's plugin loader say what it does: what
    // it said comes before the line.
    bool debugPlugins = false;
    // Whether the advice may name a Debian package: on Linux only.
    bool onLinux = false;
};

// One message Qt gave while the application object was being made.
struct StartupMessage {
    QtMsgType type = QtWarningMsg;
    QString category;
    QString text;
};

// How a start that Qt began came to an end.
enum class StartupEnd {
    // No platform plugin could start: the last message is Qt's fatal one.
    PlatformFailed,
    // A warning that QT_FATAL_WARNINGS (or QT_FATAL_CRITICALS) makes fatal:
    // the last message.
    WarningMadeFatal,
    // The platform started, and has no screen to show a window on.
    NoScreen,
    // The platform started, and shows no window of this program's kind.
    NoWindows,
    // The screen has fewer colours than the window can be painted in: depth
    // says how many bits.
    ShallowScreen,
    // Qt's painter cannot begin on a window of the platform: the last of
    // Qt's messages says why, where it said anything.
    CannotPaint,
    // Qt could not start a thread it needs: the last message says so.
    NoThreads,
};

struct StartupReport {
    StartupEnd end = StartupEnd::PlatformFailed;
    // What Qt said, in order.
    QList<StartupMessage> said;
    // What was written straight to the standard error meanwhile, past Qt's
    // messages (libxcb writes there why an X server refused the connection).
    QString written;
    // The platform that started, for NoScreen, NoWindows, ShallowScreen and
    // CannotPaint.
    QString platform;
    // The screen's bits per pixel, for ShallowScreen.
    int depth = 0;
};

// The name the program goes by in its messages: the file name of argv[0],
// else that of the executable, else "zorvik".
QString programNameOf(const QString &argv0, const QString &executable);

// Before Qt is asked for anything: why no window can be opened where no
// display is set, or "" when the start may go on.
QString missingDisplay(const StartupEnvironment &environment);

// Why the start failed, in one line.
QString failedStart(const StartupEnvironment &environment, const StartupReport &report);

// Whether a platform that started shows no window of this program's kind.
bool showsNoWindows(const QString &platform);

// The fewest bits per pixel of a screen the window can be painted on.
inline constexpr int leastDepth = 16;

// Whether one of Qt's messages during the start says that a thread could not
// be started: Qt would then wait for ever for it.
bool saysNoThread(const QString &message);

// Which warning Qt makes fatal, by the value of QT_FATAL_WARNINGS (or of
// QT_FATAL_CRITICALS for critical messages): 0 for none, n for the nth.
int fatalMessageNumber(const QByteArray &value);

// Why a value of QT_SCALE_FACTOR cannot make a window, in one line, or ""
// when it can (or is empty, which Qt ignores).
QString unusableScaleFactor(const QByteArray &value);

// The largest scale factor at which a window can be made.
inline constexpr double largestScaleFactor = 32;

// The session bus address to set before Qt starts, so that libdbus starts no
// bus of its own ("dbus-launch --autolaunch", a daemon that outlives the
// program and files in ~/.dbus), or "" to leave the environment alone: a bus
// named by DBUS_SESSION_BUS_ADDRESS, or the one at XDG_RUNTIME_DIR/bus, is used
// as it is.
QByteArray sessionBusAddress(const QByteArray &address, bool runtimeBusExists);

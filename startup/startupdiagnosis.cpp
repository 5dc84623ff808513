#include "startupdiagnosis.h"

#include <QStringList>

#include <cmath>

namespace {

// The platform plugins that QT_QPA_PLATFORM names, in the order Qt tries them,
// without their arguments ("linuxfb:fb=/dev/fb1" is linuxfb).
QStringList platformNames(const QString &platform)
{
    QStringList names;
    for (const QString &choice : platform.split(u';')) {
        const QString name = choice.section(u':', 0, 0).trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

bool isWayland(const QString &name)
{
    return name.startsWith(u"wayland");
}

// The Debian package that holds a platform plugin, where it is not the one
// Qt's own GUI library comes in (xcb, offscreen, linuxfb, minimal,
// vkkhrdisplay), which the program cannot run without.
QString packageOf(const QString &name)
{
    if (isWayland(name))
        return QStringLiteral("qt6-wayland");
    if (name == u"vnc")
        return QStringLiteral("qt6-qpa-plugins");
    if (name == u"eglfs" || name == u"minimalegl")
        return QStringLiteral("libqt6opengl6");
    return {};
}

// "on Debian and Ubuntu, the package P", where the package is known and the
// program runs on Linux; else "".
QString packageAdvice(const StartupEnvironment &environment, const QString &name)
{
    const QString package = packageOf(name);
    return package.isEmpty() || !environment.onLinux
            ? QString()
            : QStringLiteral("on Debian and Ubuntu, the package ") + package;
}

// The text between the first two double quotes of a message of Qt's.
QString quoted(const QString &message)
{
    const qsizetype open = message.indexOf(u'"');
    const qsizetype close = message.indexOf(u'"', open + 1);
    return open < 0 || close < 0 ? QString() : message.mid(open + 1, close - open - 1);
}

// A message on one line, without the full stop Qt ends some with.
QString oneLine(const QString &message)
{
    QString line = message.simplified();
    if (line.endsWith(u'.'))
        line.chop(1);
    return line;
}

// Two warnings tell nothing of why a platform failed: the word on the runtime
// folder, which comes whatever the platform, and the guess that Qt 6.5 and
// later give whenever the xcb plugin was found and could not be loaded, that a
// library of X's cursors is missing (on Debian, Qt's GUI library depends on
// that library, so it is there).
bool saysWhyAPlatformFailed(const StartupMessage &message)
{
    return (message.type == QtWarningMsg || message.type == QtCriticalMsg)
            && !message.text.startsWith(u"QStandardPaths")
            && !(message.category == u"qt.qpa.plugin"
                    && message.text.startsWith(u"From 6.5.0, xcb-cursor0 or libxcb-cursor0"));
}

// One platform plugin that Qt tried, and how that went.
struct Attempt {
    enum Outcome { NotInstalled, NotStarted, Ended };
    QString name;
    Outcome outcome = NotInstalled;
    bool displayUnreachable = false;
    QStringList said; // what the plugin said of it
};

struct PlatformFailure {
    QList<Attempt> attempts;
    QString available; // the platform plugins that Qt found, as Qt lists them
};

constexpr QStringView qtsOwnEnd = u"This application failed to start because no Qt platform plugin";
constexpr QStringView availableLead = u"Available platform plugins are: ";

PlatformFailure attemptsOf(const StartupEnvironment &environment, const StartupReport &report)
{
    PlatformFailure failure;
    Attempt current;
    const QStringList names = platformNames(environment.platform);
    const auto next = [&] {
        failure.attempts << current;
        current = {};
    };
    for (const StartupMessage &message : report.said) {
        if (message.category == u"qt.qpa.plugin"
                && message.text.startsWith(u"Could not find the Qt platform plugin")) {
            current.name = quoted(message.text);
            current.outcome = Attempt::NotInstalled;
            current.said.clear();
            next();
        } else if (message.category == u"qt.qpa.plugin"
                && message.text.startsWith(u"Could not load the Qt platform plugin")) {
            current.name = quoted(message.text);
            current.outcome = Attempt::NotStarted;
            next();
        } else if (message.category == u"qt.qpa.xcb"
                && message.text.startsWith(u"could not connect to display")) {
            current.displayUnreachable = true;
        } else if (message.type == QtFatalMsg && message.text.startsWith(qtsOwnEnd)) {
            const qsizetype at = message.text.indexOf(availableLead);
            if (at >= 0)
                failure.available
                        = message.text.mid(at + availableLead.size()).section(u'.', 0, 0).trimmed();
        } else if (message.type == QtFatalMsg) {
            // The plugin being tried ended the program with its own reason.
            current.name = names.value(failure.attempts.size());
            current.outcome = Attempt::Ended;
            current.said << oneLine(message.text);
            next();
        } else if (saysWhyAPlatformFailed(message)) {
            current.said << oneLine(message.text);
        }
    }
    return failure;
}

// After the plugin's name: where to see why it could not be loaded.
QString notLoaded(const StartupEnvironment &environment)
{
    const QString where = environment.debugPlugins ? QStringLiteral("the lines above tell why")
                                                   : QStringLiteral("QT_DEBUG_PLUGINS=1 tells why");
    return u" is installed but could not be loaded (" + where + u")";
}

QString quotedName(const QString &name)
{
    return QStringLiteral("\"") + name + QStringLiteral("\"");
}

QString unreachableDisplay(const StartupEnvironment &environment, const StartupReport &report)
{
    const QString refusal = report.written.simplified();
    if (!refusal.isEmpty())
        return QStringLiteral("the X server at DISPLAY=%1 refused the connection: %2")
                .arg(environment.display, refusal);
    if (environment.display.isEmpty())
        return QStringLiteral("no display found: Qt's platform plugin \"xcb\" needs an X server, "
                              u"and DISPLAY is not set");
    return QStringLiteral("no display found: cannot connect to DISPLAY=") + environment.display;
}

// Why one platform did not start, after its name.
QString reasonOf(
        const StartupEnvironment &environment, const StartupReport &report, const Attempt &attempt)
{
    switch (attempt.outcome) {
    case Attempt::NotInstalled: {
        const QString advice = packageAdvice(environment, attempt.name);
        return QStringLiteral(" is not installed")
                + (advice.isEmpty() ? QString() : u" (" + advice + QStringLiteral(")"));
    }
    case Attempt::NotStarted:
        if (attempt.displayUnreachable)
            return QStringLiteral(": ") + unreachableDisplay(environment, report);
        if (attempt.said.isEmpty())
            return notLoaded(environment);
        return QStringLiteral(": ") + attempt.said.join(QStringLiteral("; "));
    case Attempt::Ended:
        return QStringLiteral(": ") + attempt.said.join(QStringLiteral("; "));
    }
    return {};
}

QString failedPlatform(const StartupEnvironment &environment, const StartupReport &report)
{
    const PlatformFailure failure = attemptsOf(environment, report);
    const QString platformVariable
            = QStringLiteral("QT_QPA_PLATFORM=") + quotedName(environment.platform);
    const QString installedOnes = failure.available.isEmpty()
            ? QString()
            : u" (" + failure.available + QStringLiteral(")");

    if (failure.attempts.isEmpty()) {
        if (!environment.platform.isEmpty() && platformNames(environment.platform).isEmpty())
            return platformVariable + u" names no platform plugin: set it to one that is installed"
                    + installedOnes + u", or unset it";
        const StartupMessage last = report.said.value(report.said.size() - 1);
        return QStringLiteral("Qt's platform plugin could not start: ") + oneLine(last.text);
    }

    // Where Qt picks the platforms itself (wayland, then xcb, where a Wayland
    // display is set), or Wayland alone is asked for, and its plugin is not
    // installed.
    const Attempt *missingWayland = nullptr;
    bool displayUnreachable = false;
    for (const Attempt &attempt : failure.attempts) {
        if (!missingWayland && attempt.outcome == Attempt::NotInstalled && isWayland(attempt.name))
            missingWayland = &attempt;
        displayUnreachable = displayUnreachable || attempt.displayUnreachable;
    }
    if (missingWayland && (failure.attempts.size() == 1 || environment.platform.isEmpty())) {
        const QString advice = packageAdvice(environment, missingWayland->name);
        const QString install = advice.isEmpty() ? QStringLiteral("install it")
                                                 : u"install it (" + advice + QStringLiteral(")");
        if (environment.display.isEmpty())
            return u"no display found: only a Wayland display is set (WAYLAND_DISPLAY="
                    + environment.waylandDisplay + u"), and Qt's Wayland platform plugin is not "
                    + u"installed: " + install + u", or set DISPLAY to an X server";
        if (!displayUnreachable)
            return u"Qt's Wayland platform plugin is not installed: " + install
                    + u", or unset QT_QPA_PLATFORM to use the X server that DISPLAY names ("
                    + environment.display + QStringLiteral(")");
    }

    if (failure.attempts.size() > 1) {
        QStringList reasons;
        for (const Attempt &attempt : failure.attempts)
            reasons << quotedName(attempt.name) + reasonOf(environment, report, attempt);
        const QString which = environment.platform.isEmpty()
                ? QStringLiteral("that Qt tried")
                : u"that " + platformVariable + u" names";
        return u"no platform plugin " + which + u" could start: "
                + reasons.join(QStringLiteral("; "));
    }

    const Attempt &attempt = failure.attempts.front();
    const QString advice = packageAdvice(environment, attempt.name);
    const QString install = advice.isEmpty() ? QStringLiteral("install it")
                                             : u"install it (" + advice + QStringLiteral(")");
    if (attempt.outcome == Attempt::NotInstalled && environment.platform.isEmpty())
        return u"Qt's platform plugin " + quotedName(attempt.name) + u" is not installed"
                + (advice.isEmpty() ? QString() : u": " + install);
    if (attempt.outcome == Attempt::NotInstalled && !advice.isEmpty())
        return u"Qt's platform plugin " + quotedName(attempt.name) + u" is not installed: "
                + install + u", or set QT_QPA_PLATFORM to one that is installed" + installedOnes
                + u", or unset it";
    if (attempt.outcome == Attempt::NotInstalled)
        return u"there is no Qt platform plugin " + quotedName(attempt.name)
                + u": set QT_QPA_PLATFORM to one that is installed" + installedOnes
                + u", or unset it";
    if (attempt.displayUnreachable)
        return unreachableDisplay(environment, report);
    if (attempt.outcome == Attempt::NotStarted && attempt.said.isEmpty())
        return u"Qt's platform plugin " + quotedName(attempt.name) + notLoaded(environment);
    return u"Qt's platform plugin " + quotedName(attempt.name) + u" could not start: "
            + attempt.said.join(QStringLiteral("; "));
}

} // namespace

QString programNameOf(const QString &argv0, const QString &executable)
{
    for (const QString &path : { argv0, executable }) {
        const QString name = path.section(u'/', -1).section(u'\\', -1);
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("zorvik");
}

QString missingDisplay(const StartupEnvironment &environment)
{
    const QStringList names = platformNames(environment.platform);
    if (!environment.platform.isEmpty() && names.isEmpty())
        return {}; // Qt says what is wrong with that
    // Qt picks xcb or wayland when none is named; each needs its display, and
    // Wayland's plugin, where it is not installed, leaves it to the X server.
    bool display = !environment.display.isEmpty();
    bool anyDisplay = display || !environment.waylandDisplay.isEmpty();
    bool needed = true;
    for (const QString &name : names) {
        if (name == u"xcb" && display)
            return {};
        if (isWayland(name) && anyDisplay)
            return {};
        needed = needed && (name == u"xcb" || isWayland(name));
    }
    if (!needed)
        return {};
    if (!anyDisplay)
        return QStringLiteral("no display found: neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (names.isEmpty())
        return {};
    return QStringLiteral("no display found: %1 asks for an X server, and DISPLAY is not set "
                          u"(only WAYLAND_DISPLAY=%2 is)")
            .arg(u"QT_QPA_PLATFORM=" + quotedName(environment.platform),
                    environment.waylandDisplay);
}

QString failedStart(const StartupEnvironment &environment, const StartupReport &report)
{
    switch (report.end) {
    case StartupEnd::PlatformFailed:
        return failedPlatform(environment, report);
    case StartupEnd::WarningMadeFatal: {
        const StartupMessage last = report.said.value(report.said.size() - 1);
        const QString which = last.type == QtCriticalMsg
                ? QStringLiteral("a critical message, which QT_FATAL_CRITICALS or "
                                 u"QT_FATAL_WARNINGS makes fatal: ")
                : QStringLiteral("a warning, which QT_FATAL_WARNINGS makes fatal: ");
        return QStringLiteral("Qt gave ") + which + last.text.simplified();
    }
    case StartupEnd::NoScreen: {
        QStringList said;
        for (const StartupMessage &message : report.said) {
            if (saysWhyAPlatformFailed(message))
                said << oneLine(message.text);
        }
        return u"Qt's platform plugin " + quotedName(report.platform)
                + u" has no screen to show the window on"
                + (said.isEmpty() ? QString() : u": " + said.join(QStringLiteral("; ")));
    }
    case StartupEnd::NoWindows:
        return u"Qt's platform plugin " + quotedName(report.platform)
                + u" shows only Vulkan surfaces, and the window is none: set QT_QPA_PLATFORM to "
                  u"xcb or wayland, or unset it";
    case StartupEnd::ShallowScreen:
        return QStringLiteral("the screen has %1-bit colour, and the window can be painted in "
                              u"%2-bit colour or more only: set the display to %2, 24 or 32 bits")
                .arg(report.depth)
                .arg(leastDepth);
    case StartupEnd::CannotPaint: {
        const StartupMessage last = report.said.value(report.said.size() - 1);
        return u"Qt's platform plugin " + quotedName(report.platform)
                + u" gives windows that Qt cannot paint"
                + (last.text.isEmpty() ? QString() : u": " + oneLine(last.text));
    }
    case StartupEnd::NoThreads: {
        const StartupMessage last = report.said.value(report.said.size() - 1);
        const QString why = last.text.section(u'(', 1).section(u')', 0, 0);
        return QStringLiteral("the program could not start a thread it needs")
                + (why.isEmpty() ? QString() : u" (" + why + QStringLiteral(")"))
                + u": the limit on this user's processes or on the program's memory (ulimit -u, "
                  u"ulimit -v) is reached";
    }
    }
    return {};
}

bool saysNoThread(const QString &message)
{
    return message.startsWith(u"QThread::start: Thread creation error");
}

bool showsNoWindows(const QString &platform)
{
    return platform == u"vkkhrdisplay";
}

int fatalMessageNumber(const QByteArray &value)
{
    // As Qt reads it: a number from 0 (never) up, or, for any other text that
    // is not empty, the first.
    bool isNumber = false;
    const int number = value.toInt(&isNumber, 0);
    if (isNumber && number >= 0)
        return number;
    return value.isEmpty() ? 0 : 1;
}

QString unusableScaleFactor(const QByteArray &value)
{
    if (value.isEmpty())
        return {};
    bool isNumber = false;
    const double factor = value.toDouble(&isNumber);
    const QString ignored = QStringLiteral(": it is ignored, and the window opens at scale 1");
    const QString named = QStringLiteral("QT_SCALE_FACTOR=") + QString::fromLocal8Bit(value);
    if (!isNumber || std::isnan(factor))
        return named + u" is not a number" + ignored;
    if (factor <= 0)
        return named + u" makes no window, as a scale is above 0" + ignored;
    if (factor > largestScaleFactor)
        return named + u" makes no window, as no window can be made more than "
                + QString::number(largestScaleFactor) + u" times its size" + ignored;
    return {};
}

QByteArray sessionBusAddress(const QByteArray &address, bool runtimeBusExists)
{
    // An address of a kind libdbus does not know: it connects nowhere, starts
    // nothing, and Qt goes on without a bus, as it does where none answers.
    if (address.isEmpty() && !runtimeBusExists)
        return QByteArrayLiteral("disabled:");
    return {};
}

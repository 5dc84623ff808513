#include "quizapplication.h"

#include "startupdiagnosis.h"
#include "stderrcapture.h"

#include <QAccessible>
#include <QBackingStore>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QTranslator>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#ifdef Q_OS_LINUX
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

QByteArray programName = "zorvik";

// Until the application object stands, what Qt says is held, and what is
// written straight to the standard error too: Qt ends the program when its
// platform plugin cannot start, with advice that does not apply. What went
// wrong is worked out from what was said (startupdiagnosis.h) and told in one
// line instead; once the start has succeeded, it is all passed on. With
// QT_DEBUG_PLUGINS set, Qt's messages are passed on as they come.
QtMessageHandler defaultHandler = nullptr;
StartupEnvironment environment;
StderrCapture written;

struct HeldMessage {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString message;
};
std::vector<HeldMessage> heldMessages;
std::mutex heldLock; // Qt's threads may say something during the start too

// What Qt has said so far; taken, it is no longer held.
std::vector<HeldMessage> heldSoFar(bool take = false)
{
    const std::lock_guard guard(heldLock);
    return take ? std::exchange(heldMessages, {}) : heldMessages;
}

// Qt's count of warnings and critical messages, by which QT_FATAL_WARNINGS
// and QT_FATAL_CRITICALS end the program at the nth. The program keeps the
// count in Qt's place (Qt is not told of the two), so that a message that
// means nothing to the user neither shows nor counts.
int fatalWarning = 0;
int fatalCritical = 0;
int warnings = 0;
int criticals = 0;

// Whether a message ends the program as QT_FATAL_WARNINGS and
// QT_FATAL_CRITICALS ask, counting it.
bool madeFatal(QtMsgType type)
{
    const bool warningCounted = type == QtWarningMsg || type == QtCriticalMsg;
    return (warningCounted && ++warnings == fatalWarning)
            || (type == QtCriticalMsg && ++criticals == fatalCritical);
}

// A warning of Qt's own that means nothing to the user: Qt's AT-SPI bridge
// (Qt 6.8) does not know one of the events that Orca 48 listens for, and says
// so each time a screen reader starts or stops listening.
bool meansNothing(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QLatin1StringView unknownEvent(R"(Subscription string not handled: "Window:Destroy:")");
    return type == QtWarningMsg && context.category
            && std::strcmp(context.category, "qt.accessibility.atspi") == 0
            && message == unknownEvent;
}

// The one argument Qt is handed: the program's name.
int qtArgc = 1;
char *qtArgv[] = { nullptr, nullptr };
QByteArray qtProgram;

void passOn(const HeldMessage &held)
{
    const QMessageLogContext context(held.file, held.line, held.function, held.category);
    defaultHandler(held.type, context, held.message);
}

// The folders that Qt makes during the start where XDG_RUNTIME_DIR is unset
// or names no folder (it asks for the runtime folder to tell whether it runs
// in a Flatpak): the one named, and its own fallback in the temporary folder.
// The programs keep nothing there, and what was not there before the start
// is removed when it ends.
QStringList runtimeFoldersQtMakes;

QStringList runtimeFoldersMissing()
{
    QStringList missing;
#ifdef Q_OS_LINUX
    const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!named.isEmpty() && QFileInfo::exists(named))
        return missing;
    if (!named.isEmpty())
        missing << named;
    const passwd *user = getpwuid(geteuid());
    const QString userName = user && user->pw_name ? QString::fromLocal8Bit(user->pw_name)
                                                   : QString::number(geteuid());
    const QString fallback = QDir::tempPath() + QStringLiteral("/runtime-") + userName;
    if (!QFileInfo::exists(fallback))
        missing << fallback;
#endif
    return missing;
}

void removeRuntimeFoldersQtMade()
{
    for (const QString &folder : std::exchange(runtimeFoldersQtMakes, {}))
        QDir().rmdir(folder); // only where it is empty
}

// Ends the program, before it has a window, with one line that says why and
// what to do.
[[noreturn]] void cannotStart(const QString &why)
{
    removeRuntimeFoldersQtMade();
    std::fprintf(stderr, "%s: %s\n", programName.constData(), why.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// With QT_DEBUG_PLUGINS, what Qt said on the way is what the user asked for:
// it has come before the line, all but Qt's fatal message, whose gist the
// line gives; and what was written straight to the standard error comes too.
[[noreturn]] void failed(StartupEnd end, const QString &platform = {}, int depth = 0)
{
    StartupReport report;
    report.end = end;
    report.platform = platform;
    report.depth = depth;
    const QByteArray text = written.stop();
    report.written = QString::fromLocal8Bit(text);
    if (environment.debugPlugins)
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
    for (const HeldMessage &held : heldSoFar())
        report.said.append({ held.type, QString::fromLatin1(held.category), held.message });
    cannotStart(failedStart(environment, report));
}

void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (meansNothing(type, context, message))
        return;
    {
        const std::lock_guard guard(heldLock);
        heldMessages.push_back(
                { type, context.file, context.line, context.function, context.category, message });
    }
    // With QT_DEBUG_PLUGINS, Qt's lines reach the terminal as Qt says them,
    // past the capture (whose text is the libraries' own alone); else they
    // are held, and noted for a signal.
    if (type != QtFatalMsg) {
        const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
        if (environment.debugPlugins)
            written.pass(line);
        else
            written.note(line);
    }
    if (type == QtFatalMsg)
        failed(StartupEnd::PlatformFailed); // nothing but the platform's start can end it here
    if (saysNoThread(message))
        failed(StartupEnd::NoThreads);
    if (madeFatal(type))
        failed(StartupEnd::WarningMadeFatal);
}

// Once the program has started, what Qt says goes where it went before, and
// the warning that QT_FATAL_WARNINGS makes fatal ends the program as Qt would.
void runningHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (meansNothing(type, context, message))
        return;
    defaultHandler(type, context, message);
    if (madeFatal(type))
        std::abort();
}

QString executablePath()
{
#ifdef Q_OS_LINUX
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
#else
    return {};
#endif
}

// Whether Qt's painter can begin on a window of the platform.
bool windowsPaint(const QString &platform)
{
    // Tried on X alone, where the window's pixels take the screen's format,
    // and a window need not be shown to be painted on.
    if (platform != u"xcb")
        return true;
    QWindow window;
    window.create();
    QBackingStore store(&window);
    const QRect pixel(0, 0, 1, 1);
    store.resize(pixel.size());
    store.beginPaint(pixel);
    bool begun = false;
    {
        QPainter painter;
        begun = painter.begin(store.paintDevice());
    }
    store.endPaint();
    return begun;
}

} // namespace

int &QuizApplication::prepareStart(int argc, char **argv)
{
    const QString argv0 = argc > 0 && argv[0] ? QString::fromLocal8Bit(argv[0]) : QString();
    programName = programNameOf(argv0, executablePath()).toLocal8Bit();
    qtProgram = argv0.isEmpty() ? programName : QByteArray(argv[0]);
    qtArgv[0] = qtProgram.data();

    keepClosedStderrClosed();
    environment.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    environment.display = qEnvironmentVariable("DISPLAY");
    environment.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    environment.debugPlugins = qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") > 0;
#ifdef Q_OS_LINUX
    environment.onLinux = true;
#endif
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString noDisplay = missingDisplay(environment);
    if (!noDisplay.isEmpty())
        cannotStart(noDisplay);

    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QByteArray bus = sessionBusAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"),
            !runtimeFolder.isEmpty() && QFileInfo::exists(runtimeFolder + QStringLiteral("/bus")));
    if (!bus.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
#endif
    const QString badScale = unusableScaleFactor(qgetenv("QT_SCALE_FACTOR"));
    if (!badScale.isEmpty()) {
        std::fprintf(
                stderr, "%s: %s\n", programName.constData(), badScale.toLocal8Bit().constData());
        qunsetenv("QT_SCALE_FACTOR");
    }

    runtimeFoldersQtMakes = runtimeFoldersMissing();
    fatalWarning = fatalMessageNumber(qgetenv("QT_FATAL_WARNINGS"));
    fatalCritical = fatalMessageNumber(qgetenv("QT_FATAL_CRITICALS"));
    qunsetenv("QT_FATAL_WARNINGS");
    qunsetenv("QT_FATAL_CRITICALS");
    defaultHandler = qInstallMessageHandler(startupHandler);
    written.start();
    return qtArgc;
}

QuizApplication::QuizApplication(int &argc, char **argv)
    : QApplication(prepareStart(argc, argv), qtArgv)
{
    // A platform that started without a screen (linuxfb without a frame buffer,
    // say) could show no window; nor can one that shows Vulkan surfaces alone.
    const QString platform = platformName();
    if (!primaryScreen())
        failed(StartupEnd::NoScreen, platform);
    if (showsNoWindows(platform))
        failed(StartupEnd::NoWindows, platform);
    // On a screen of fewer than 16 bits a pixel (256 colours, say) Qt paints
    // nothing, and the count box's cursor crashes it; and where its painter
    // cannot begin on a window at all, the window would stay black.
    if (primaryScreen()->depth() < leastDepth)
        failed(StartupEnd::ShallowScreen, platform, primaryScreen()->depth());
    if (!windowsPaint(platform))
        failed(StartupEnd::CannotPaint, platform);
    // The screen reader's bridge starts Qt's D-Bus thread, which Qt would wait
    // for ever for where no thread can be started: that is found out here.
    QAccessible::isActive();
    // The platform started after all: what was said on the way is passed on.
    qInstallMessageHandler(runningHandler);
    const QByteArray text = written.stop();
    removeRuntimeFoldersQtMade();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
    const std::vector<HeldMessage> held = heldSoFar(true);
    if (!environment.debugPlugins) {
        for (const HeldMessage &message : held)
            passOn(message);
    }
    installQtTranslation(this);
}

void installQtTranslation(QCoreApplication *application)
{
    // Every text on the window is Russian, so Qt's own are too, whatever the
    // user's locale; and the window reads left to right, as a translation into
    // a right-to-left language would otherwise turn it.
    auto *translator = new QTranslator(application);
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

#include "quizapplication.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

const char *programName = "zorvik";

// Ends the program, before it has a window, with one line that says why and
// what to do.
[[noreturn]] void cannotStart(const QByteArray &why)
{
    std::fprintf(stderr, "%s: %s\n", programName, why.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

[[noreturn]] void noDisplay(const QByteArray &why)
{
    cannotStart("no display found: " + why);
}

// Until the application object stands: Qt ends the program when its platform
// plugin cannot start, with advice that does not apply. What went wrong is
// gathered from what Qt says on the way, and said in one line instead: the
// display named cannot be reached (xcb), the platform plugin asked for is not
// installed or cannot be loaded, or it could not start. What Qt says meanwhile
// is held, and passed on once the start has succeeded.
QtMessageHandler defaultHandler = nullptr;
bool displayUnreachable = false;
QByteArray missingPlugin; // the first asked for that is not installed
QByteArray brokenPlugin; // found, and not loaded

struct HeldMessage {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString message;
};
std::vector<HeldMessage> heldMessages;

QByteArray quoted(const QString &message)
{
    const qsizetype open = message.indexOf(u'"');
    const qsizetype close = message.indexOf(u'"', open + 1);
    return open < 0 || close < 0 ? QByteArray()
                                 : message.mid(open + 1, close - open - 1).toLocal8Bit();
}

constexpr const char *waylandPackage = "on Debian and Ubuntu, the package qt6-wayland";
constexpr const char *pluginsPackage = "on Debian and Ubuntu, the package qt6-qpa-plugins";

[[noreturn]] void platformFailed(const QString &fatalMessage)
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const bool waylandMissing = missingPlugin.startsWith("wayland");
    if (waylandMissing && display.isEmpty())
        noDisplay("only a Wayland display is set (WAYLAND_DISPLAY=" + wayland
                + "), and Qt's Wayland platform plugin is not installed: install it ("
                + waylandPackage + "), or set DISPLAY to an X server");
    if (waylandMissing && !displayUnreachable)
        cannotStart(QByteArray("Qt's Wayland platform plugin is not installed: install it (")
                + waylandPackage
                + "), or unset QT_QPA_PLATFORM to use the X server that DISPLAY names (" + display
                + ")");
    if (displayUnreachable)
        noDisplay("cannot connect to DISPLAY=" + display);
    if (!brokenPlugin.isEmpty())
        cannotStart("Qt's platform plugin \"" + brokenPlugin
                + "\" is installed but could not be loaded (QT_DEBUG_PLUGINS=1 tells why): "
                  "reinstall it ("
                + (brokenPlugin.startsWith("wayland") ? waylandPackage : pluginsPackage) + ")");
    if (!missingPlugin.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        cannotStart("Qt's platform plugin \"" + missingPlugin + "\" is not installed: install it ("
                + pluginsPackage + ")");
    if (!missingPlugin.isEmpty()) {
        const QString availableLead = QStringLiteral("Available platform plugins are: ");
        const qsizetype at = fatalMessage.indexOf(availableLead);
        QByteArray available = at < 0
                ? QByteArray()
                : fatalMessage.mid(at + availableLead.size()).section(u'.', 0, 0).toLocal8Bit();
        cannotStart("there is no Qt platform plugin \"" + missingPlugin
                + "\": set QT_QPA_PLATFORM to one that is installed"
                + (available.isEmpty() ? QByteArray() : " (" + available + ")") + ", or unset it");
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    cannotStart("Qt's platform plugin"
            + (platform.isEmpty() ? QByteArray() : " \"" + platform + '"')
            + " could not start: " + fatalMessage.simplified().toLocal8Bit());
}

void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArrayView category(context.category ? context.category : "");
    if (type == QtFatalMsg)
        platformFailed(message); // nothing but the platform's start can end it here
    if (category == "qt.qpa.xcb" && message.startsWith(u"could not connect to display"))
        displayUnreachable = true;
    if (category == "qt.qpa.plugin" && message.startsWith(u"Could not find the Qt platform plugin")
            && missingPlugin.isEmpty())
        missingPlugin = quoted(message);
    if (category == "qt.qpa.plugin" && message.startsWith(u"Could not load the Qt platform plugin"))
        brokenPlugin = quoted(message);
    heldMessages.push_back(
            { type, context.file, context.line, context.function, context.category, message });
}

} // namespace

int &QuizApplication::requireDisplay(int &argc, char **argv)
{
    if (argc > 0 && argv[0]) {
        const char *slash = std::strrchr(argv[0], '/');
        const char *backslash = std::strrchr(argv[0], '\\');
        programName = std::max(slash, backslash) ? std::max(slash, backslash) + 1 : argv[0];
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The platform plugins that need a display; Qt picks xcb or wayland when
    // none is named.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    bool named = !platform.isEmpty();
    for (int i = 1; i < argc; ++i)
        named = named || std::strcmp(argv[i], "-platform") == 0;
    bool needsDisplay = !named;
    for (const QByteArray &choice : platform.split(';')) {
        const QByteArray plugin = choice.split(':').front();
        needsDisplay = needsDisplay || plugin == "xcb" || plugin.startsWith("wayland");
    }
    if (needsDisplay && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
    defaultHandler = qInstallMessageHandler(startupHandler);
    return argc;
}

QuizApplication::QuizApplication(int &argc, char **argv)
    : QApplication(requireDisplay(argc, argv), argv)
{
    qInstallMessageHandler(defaultHandler);
    // A platform that started without a screen (linuxfb without a frame buffer,
    // say) could show no window.
    if (!primaryScreen()) {
        const QByteArray platform = platformName().toLocal8Bit();
        // What the plugin said of it, without the word on the runtime folder
        // that comes whatever the platform.
        QStringList said;
        for (const HeldMessage &held : heldMessages) {
            if (held.type == QtWarningMsg || held.type == QtCriticalMsg) {
                QString message = held.message.simplified();
                if (message.endsWith(u'.'))
                    message.chop(1);
                if (!message.startsWith(u"QStandardPaths"))
                    said << message;
            }
        }
        const QByteArray why
                = said.isEmpty() ? QByteArray() : ": " + said.join(u"; ").toLocal8Bit();
        cannotStart("Qt's platform plugin \"" + platform + "\" has no screen to show the window on"
                + why);
    }
    // The platform started after all: what was said on the way is passed on.
    for (const HeldMessage &held : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        defaultHandler(held.type, context, held.message);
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

#include "quizapplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *programName = "zorvik";

[[noreturn]] void noDisplay(const char *why)
{
    std::fprintf(stderr, "%s: no display found: %s\n", programName, why);
    std::fflush(stderr);
    std::_Exit(1);
}

// Until the application object stands: Qt ends the program when its platform
// plugin cannot start, and with xcb that means, after it has said so, that the
// display named cannot be reached.
QtMessageHandler defaultHandler = nullptr;
bool displayUnreachable = false;
void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArrayView category(context.category ? context.category : "");
    if (category == "qt.qpa.xcb" && message.startsWith(u"could not connect to display")) {
        displayUnreachable = true;
        return; // said in the one line below
    }
    if (displayUnreachable && category == "qt.qpa.plugin")
        return;
    if (displayUnreachable && type == QtFatalMsg)
        noDisplay(QByteArray("cannot connect to DISPLAY=" + qgetenv("DISPLAY")).constData());
    defaultHandler(type, context, message);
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
    const bool needsDisplay
            = !named || platform.startsWith("xcb") || platform.startsWith("wayland");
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
    installQtTranslation(this);
}

void installQtTranslation(QCoreApplication *application)
{
    auto *translator = new QTranslator(application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

/*
 * Checks the wording of the lines that explain a failed start by handing plain values to the
 * functions that compose them, so no row needs a real display, plugin or bus. Small helpers
 * rebuild Qt's messages as StartupMessage values, the _data functions put them into rows beside
 * the environment and the expected line, and the test functions pack a row into a
 * StartupEnvironment and a StartupReport for failedStart. The later tests call smaller functions
 * directly with one to three values. Lines are compared whole, so a change of wording in the
 * program must be repeated here. Rows share nothing but the constant messages.
 */
#include "startup/startupdiagnosis.h"

#include <QTest>

// What a program says when it cannot start, for what the environment held and
// what Qt 6 said on the way, message for message as Qt gives them.
Q_DECLARE_METATYPE(StartupMessage)
Q_DECLARE_METATYPE(StartupEnd)

namespace {

using Said = QList<StartupMessage>;

// Both strings are copied into QStrings, so a caller may pass a pointer into a local buffer that
// ends with the caller, as notFound and noConnection do.
StartupMessage warning(const char *category, const char *text)
{
    return { QtWarningMsg, QString::fromLatin1(category), QString::fromUtf8(text) };
}

// Differs from warning in the level alone. The level matters for a message made fatal, where a
// critical one names two environment variables and a warning names one.
StartupMessage critical(const char *category, const char *text)
{
    return { QtCriticalMsg, QString::fromLatin1(category), QString::fromUtf8(text) };
}

// Needed for notLoaded, which comes at information level. Code that looked at warnings and worse
// would miss that a plugin was found and did not load.
StartupMessage info(const char *category, const char *text)
{
    return { QtInfoMsg, QString::fromLatin1(category), QString::fromUtf8(text) };
}

// Takes no category, as the fatal messages used here come in Qt's "default" one. The last message
// of a failed start can be this general text or a platform's own reason, so the level alone does
// not tell which.
StartupMessage fatal(const char *text)
{
    return { QtFatalMsg, QStringLiteral("default"), QString::fromUtf8(text) };
}

// Qt's own last word when no platform plugin could start.
const StartupMessage qtGivesUp = fatal(
        "This application failed to start because no Qt platform plugin could be initialized. "
        "Reinstalling the application may fix this problem.\n\n"
        "Available platform plugins are: minimal, offscreen, xcb.\n");

// Noise that explains nothing about a missing screen or thread. It has the same level and category
// as real reasons such as the one from QPainter::begin, so those two cannot be used to filter it
// out. When QT_FATAL_WARNINGS ends the program on it, however, it is the reason and has to be
// quoted.
const StartupMessage runtimeFolder = warning(
        "default", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");

// The plugin's name stands between the first pair of quotation marks, and an empty pair follows
// for the search path. Whoever reads the name back must take the first pair.
StartupMessage notFound(const char *plugin)
{
    // The buffer needs a name of its own, since the pointer from constData() must stay valid until
    // warning has copied the text.
    const QByteArray text
            = QByteArray("Could not find the Qt platform plugin \"") + plugin + "\" in \"\"";
    return warning("qt.qpa.plugin", text.constData());
}

// Qt says this also when the plugin loaded well enough to try an X server and was turned away. It
// therefore proves a loading problem only if no noConnection message came before it for the same
// plugin.
StartupMessage notLoaded(const char *plugin)
{
    const QByteArray text = QByteArray("Could not load the Qt platform plugin \"") + plugin
            + "\" in \"\" even though it was found.";
    return info("qt.qpa.plugin", text.constData());
}

// What Qt 6.5 and later say before notLoaded("xcb"), whatever kept the plugin
// from loading.
const StartupMessage cursorGuess = warning("qt.qpa.plugin",
        "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin.");

// With DISPLAY not set the text ends right after "display" and a space, so the name of the display
// may be missing from the message and has to be judged from the environment.
StartupMessage noConnection(const char *display)
{
    const QByteArray text = QByteArray("could not connect to display ") + display;
    return warning("qt.qpa.xcb", text.constData());
}

// Belongs in the "written" column and not among Qt's messages, because Xlib writes it to standard
// error itself. The line break at its end must not reach the expected line.
constexpr const char *xlibRefusal
        = "Authorization required, but no authorization protocol specified\n";

} // namespace

// QTest finds the tests through the private slots and pairs them by name: it runs the slot ending
// in _data once, then the slot without that ending once for each row. Renaming one of a pair
// without the other leaves the test without its columns, and QFETCH then fails.
class TestStartupDiagnosis : public QObject
{
    Q_OBJECT

private slots:
    void saysWhyTheStartFailed_data();
    void saysWhyTheStartFailed();
    void saysWhyTheWindowCannotBeShown_data();
    void saysWhyTheWindowCannotBeShown();
    void knowsAThreadThatDidNotStart_data();
    void knowsAThreadThatDidNotStart();
    void stopsWhereNoDisplayIsSet_data();
    void stopsWhereNoDisplayIsSet();
    void namesTheProgram_data();
    void namesTheProgram();
    void countsToTheFatalWarning_data();
    void countsToTheFatalWarning();
    void ignoresAScaleFactorThatMakesNoWindow_data();
    void ignoresAScaleFactorThatMakesNoWindow();
    void keepsLibdbusFromStartingABus_data();
    void keepsLibdbusFromStartingABus();
};

// Ten columns must be filled in the order they are added, and most are text, so two swapped
// strings still compile and show up just as a wrong line. The rows vary one circumstance at a time
// where possible; comparing neighbours shows what changes the wording.
void TestStartupDiagnosis::saysWhyTheStartFailed_data()
{
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    // Stands for QT_DEBUG_PLUGINS being set. It changes the hint for a plugin that does not load:
    // false advises setting the variable, true points to the lines already printed above.
    QTest::addColumn<bool>("debugPlugins");
    // Decides whether advice may name a Debian or Ubuntu package. The two "vnc" rows below differ
    // in this value and get different lines.
    QTest::addColumn<bool>("onLinux");
    QTest::addColumn<StartupEnd>("end");
    QTest::addColumn<Said>("said");
    // Text that reached standard error without passing through Qt's message handling, such as
    // xlibRefusal.
    QTest::addColumn<QString>("written");
    // Name of the platform that did start, filled in for the two last rows, where the failure came
    // after the plugin was running.
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("line");

    const auto failed = StartupEnd::PlatformFailed;

    // X servers.
    QTest::newRow("no X server answers")
            << ""
            << ":99.7"
            << "" << false << true << failed
            << Said { noConnection(":99.7"), notLoaded("xcb"), qtGivesUp } << ""
            << ""
            << "no display found: cannot connect to DISPLAY=:99.7";
    // Qt's messages have the same form as for a server that does not answer. The written text
    // alone turns "cannot connect" into "refused the connection", and it is quoted without its
    // line break.
    QTest::newRow("the X server refuses the program, with Xlib's reason")
            << ""
            << ":5"
            << "" << false << true << failed
            << Said { noConnection(":5"), notLoaded("xcb"), qtGivesUp } << xlibRefusal << ""
            << "the X server at DISPLAY=:5 refused the connection: Authorization required, but "
               "no authorization protocol specified";
    // A Wayland display is there but does not count, since QT_QPA_PLATFORM asks for xcb. The line
    // must speak of DISPLAY and not suggest installing a Wayland plugin.
    QTest::newRow("xcb asked for, and DISPLAY not set")
            << "xcb"
            << ""
            << "wayland-0" << false << true << failed
            << Said { noConnection(""), notLoaded("xcb"), qtGivesUp } << ""
            << ""
            << "no display found: Qt's platform plugin \"xcb\" needs an X server, and DISPLAY is "
               "not set";

    // Plugins that are not there, or do not load.
    QTest::newRow("xcb installed and not loaded")
            << ""
            << ":0"
            << "" << false << true << failed << Said { notLoaded("xcb"), qtGivesUp } << ""
            << ""
            << "Qt's platform plugin \"xcb\" is installed but could not be loaded "
               "(QT_DEBUG_PLUGINS=1 tells why)";
    // Same messages as in the row before. With debugging already on, advice to set
    // QT_DEBUG_PLUGINS would be useless, so the hint points to the output above.
    QTest::newRow("xcb not loaded, with QT_DEBUG_PLUGINS set")
            << ""
            << ":0"
            << "" << true << true << failed << Said { notLoaded("xcb"), qtGivesUp } << ""
            << ""
            << "Qt's platform plugin \"xcb\" is installed but could not be loaded (the lines "
               "above tell why)";
    // The guess about xcb-cursor0 must not be passed on as the cause, because Qt gives it whatever
    // went wrong. The expected line equals the one for notLoaded alone.
    QTest::newRow("xcb not loaded, with Qt 6.8's guess at a missing library")
            << ""
            << ":0"
            << "" << false << true << failed << Said { cursorGuess, notLoaded("xcb"), qtGivesUp }
            << ""
            << ""
            << "Qt's platform plugin \"xcb\" is installed but could not be loaded "
               "(QT_DEBUG_PLUGINS=1 tells why)";
    // A list gets one verdict for each plugin, in the order of the messages and joined by
    // semicolons. The guess between the two belongs to xcb and must neither be quoted nor be taken
    // as a reason for vnc.
    QTest::newRow("a list: a package's plugin, and xcb not loaded, with Qt 6.8's guess")
            << "vnc;xcb"
            << ":0"
            << "" << true << true << failed
            << Said { notFound("vnc"), cursorGuess, notLoaded("xcb"), qtGivesUp } << ""
            << ""
            << "no platform plugin that QT_QPA_PLATFORM=\"vnc;xcb\" names could start: \"vnc\" "
               "is not installed (on Debian and Ubuntu, the package qt6-qpa-plugins); \"xcb\" is "
               "installed but could not be loaded (the lines above tell why)";
    // Three messages concern xcb here, and the failed connection has to win over both the guess
    // and "could not load". Reporting the last one before qtGivesUp would send the user after a
    // library that is not missing.
    QTest::newRow("Qt 6.8, no X server answers")
            << ""
            << ":99.7"
            << "" << false << true << failed
            << Said { noConnection(":99.7"), cursorGuess, notLoaded("xcb"), qtGivesUp } << ""
            << ""
            << "no display found: cannot connect to DISPLAY=:99.7";
    // QT_QPA_PLATFORM was not set by the user, so the line leaves out the advice to change or
    // unset it that the next row gets.
    QTest::newRow("the platform Qt picks is not installed")
            << ""
            << ":0"
            << "" << false << true << failed << Said { notFound("xcb"), qtGivesUp } << ""
            << ""
            << "Qt's platform plugin \"xcb\" is not installed";
    // The names in brackets match those at the end of qtGivesUp, so a change to that message has
    // to be made in these expected lines as well.
    QTest::newRow("a platform that no package holds")
            << "nosuch"
            << ":0"
            << "" << false << true << failed << Said { notFound("nosuch"), qtGivesUp } << ""
            << ""
            << "there is no Qt platform plugin \"nosuch\": set QT_QPA_PLATFORM to one that is "
               "installed (minimal, offscreen, xcb), or unset it";
    // Unlike "nosuch", "vnc" is known to come in a package, so installing it is offered first,
    // ahead of choosing another platform.
    QTest::newRow("a platform of a package that is not installed")
            << "vnc"
            << ""
            << "" << false << true << failed << Said { notFound("vnc"), qtGivesUp } << ""
            << ""
            << "Qt's platform plugin \"vnc\" is not installed: install it (on Debian and Ubuntu, "
               "the package qt6-qpa-plugins), or set QT_QPA_PLATFORM to one that is installed "
               "(minimal, offscreen, xcb), or unset it";
    // Without Linux the package is no help, and "vnc" gets the same wording as a name that no
    // package holds.
    QTest::newRow("a platform of a package, away from Linux")
            << "vnc"
            << ""
            << "" << false << false << failed << Said { notFound("vnc"), qtGivesUp } << ""
            << ""
            << "there is no Qt platform plugin \"vnc\": set QT_QPA_PLATFORM to one that is "
               "installed (minimal, offscreen, xcb), or unset it";

    // Wayland.
    QTest::newRow("only a Wayland display, and no Wayland plugin")
            << ""
            << ""
            << "wayland-0" << false << true << failed << Said { notFound("wayland"), qtGivesUp }
            << ""
            << ""
            << "no display found: only a Wayland display is set (WAYLAND_DISPLAY=wayland-0), and "
               "Qt's Wayland platform plugin is not installed: install it (on Debian and Ubuntu, "
               "the package qt6-wayland), or set DISPLAY to an X server";
    // Qt went on to xcb after Wayland failed, but with DISPLAY not set that attempt could not
    // succeed. Its messages are dropped, and the line is the same as in the row before, where Qt
    // never tried xcb.
    QTest::newRow("Qt's own choice, with only a Wayland display, and no Wayland plugin")
            << ""
            << ""
            << "wayland-0" << false << true << failed
            << Said { notFound("wayland"), noConnection(""), notLoaded("xcb"), qtGivesUp } << ""
            << ""
            << "no display found: only a Wayland display is set (WAYLAND_DISPLAY=wayland-0), and "
               "Qt's Wayland platform plugin is not installed: install it (on Debian and Ubuntu, "
               "the package qt6-wayland), or set DISPLAY to an X server";
    // With DISPLAY set, the xcb attempt was a real one, so both failures are told. The opening
    // says "that Qt tried", as the choice was Qt's own; for a list from QT_QPA_PLATFORM it quotes
    // the variable.
    QTest::newRow("Qt's own choice, no Wayland plugin, and no X server answers")
            << ""
            << ":99.7"
            << "wayland-0" << false << true << failed
            << Said { notFound("wayland"), noConnection(":99.7"), notLoaded("xcb"), qtGivesUp }
            << ""
            << ""
            << "no platform plugin that Qt tried could start: \"wayland\" is not installed (on "
               "Debian and Ubuntu, the package qt6-wayland); \"xcb\": no display found: cannot "
               "connect to DISPLAY=:99.7";
    // An X display is available, so the quickest way out is to unset QT_QPA_PLATFORM, and the line
    // names the display that would then be used.
    QTest::newRow("Wayland asked for and not installed, with an X display")
            << "wayland"
            << ":0"
            << "" << false << true << failed << Said { notFound("wayland"), qtGivesUp } << ""
            << ""
            << "Qt's Wayland platform plugin is not installed: install it (on Debian and Ubuntu, "
               "the package qt6-wayland), or unset QT_QPA_PLATFORM to use the X server that "
               "DISPLAY names (:0)";

    // Platforms that say why they could not start.
    QTest::newRow("a platform that ends the program with its own reason")
            << "eglfs"
            << ""
            << "" << false << true << failed
            << Said { runtimeFolder, fatal("Could not find DRM device!") } << ""
            << ""
            << "Qt's platform plugin \"eglfs\" could not start: Could not find DRM device!";
    // No message names the plugin, so the name has to come from QT_QPA_PLATFORM. The warning and
    // the fatal message are both reasons: they are joined by a semicolon in the order given, after
    // the line break at the end of the first is cut.
    QTest::newRow("a platform that says why before it ends the program")
            << "minimalegl"
            << ""
            << "" << false << true << failed
            << Said { warning("default", "Could not initialize egl display\n"), fatal("EGL error") }
            << ""
            << ""
            << "Qt's platform plugin \"minimalegl\" could not start: Could not initialize egl "
               "display; EGL error";

    // Lists of platforms.
    QTest::newRow("a list: one not installed, one with its own reason")
            << "nosuch;eglfs"
            << ""
            << "" << false << true << failed
            << Said { notFound("nosuch"), fatal("Could not find DRM device!") } << ""
            << ""
            << "no platform plugin that QT_QPA_PLATFORM=\"nosuch;eglfs\" names could start: "
               "\"nosuch\" is not installed; \"eglfs\": Could not find DRM device!";
    // The refusal in the written text carries no plugin name and must be attached to xcb, the
    // entry that tried an X server, and not to vnc.
    QTest::newRow("a list: a package's plugin, and a refusing X server")
            << "vnc;xcb"
            << ":5"
            << "" << false << true << failed
            << Said { notFound("vnc"), noConnection(":5"), notLoaded("xcb"), qtGivesUp }
            << xlibRefusal << ""
            << "no platform plugin that QT_QPA_PLATFORM=\"vnc;xcb\" names could start: \"vnc\" "
               "is not installed (on Debian and Ubuntu, the package qt6-qpa-plugins); \"xcb\": "
               "the X server at DISPLAY=:5 refused the connection: Authorization required, but "
               "no authorization protocol specified";
    // Splitting ";" gives no names, and Qt reports no plugin before it gives up. The setting
    // itself is then the fault to report, although a usable DISPLAY is there.
    QTest::newRow("a list that names nothing")
            << ";"
            << ":0"
            << "" << false << true << failed << Said { qtGivesUp } << ""
            << ""
            << "QT_QPA_PLATFORM=\";\" names no platform plugin: set it to one that is installed "
               "(minimal, offscreen, xcb), or unset it";

    // Warnings that QT_FATAL_WARNINGS or QT_FATAL_CRITICALS make fatal.
    QTest::newRow("a warning made fatal")
            << ""
            << ":0"
            << "" << false << true << StartupEnd::WarningMadeFatal << Said { runtimeFolder } << ""
            << ""
            << "Qt gave a warning, which QT_FATAL_WARNINGS makes fatal: QStandardPaths: "
               "XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'";
    // Either variable can have ended the program, since QT_FATAL_WARNINGS stops at critical
    // messages too, so both are named. For a plain warning only QT_FATAL_WARNINGS comes into
    // question.
    QTest::newRow("a critical message made fatal")
            << ""
            << ":0"
            << "" << false << true << StartupEnd::WarningMadeFatal
            << Said { critical("qt.qpa.xcb", "Something went wrong") } << ""
            << ""
            << "Qt gave a critical message, which QT_FATAL_CRITICALS or QT_FATAL_WARNINGS makes "
               "fatal: Something went wrong";

    // Platforms that started, and cannot show the window.
    QTest::newRow("a platform without a screen")
            << "linuxfb:fb=/nonexistent"
            << ""
            << "" << false << true << StartupEnd::NoScreen
            << Said { runtimeFolder,
                   critical("",
                           "Failed to open framebuffer /nonexistent (No such file or "
                           "directory)"),
                   warning("default", "linuxfb: Failed to initialize screen") }
            << ""
            << "linuxfb"
            << "Qt's platform plugin \"linuxfb\" has no screen to show the window on: Failed to "
               "open framebuffer /nonexistent (No such file or directory); linuxfb: Failed to "
               "initialize screen";
    // Nothing was said by Qt, so the line rests on the kind of end and the name of the started
    // platform.
    QTest::newRow("a platform of Vulkan surfaces alone")
            << "vkkhrdisplay"
            << ""
            << "" << false << true << StartupEnd::NoWindows << Said {} << ""
            << "vkkhrdisplay"
            << "Qt's platform plugin \"vkkhrdisplay\" shows only Vulkan surfaces, and the window "
               "is none: set QT_QPA_PLATFORM to xcb or wayland, or unset it";
}

// Runs once for each row of saysWhyTheStartFailed_data. The names given to QFETCH must match the
// column names exactly, and the types must match too.
void TestStartupDiagnosis::saysWhyTheStartFailed()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, debugPlugins);
    QFETCH(bool, onLinux);
    QFETCH(StartupEnd, end);
    QFETCH(Said, said);
    QFETCH(QString, written);
    QFETCH(QString, started);
    QFETCH(QString, line);

    // Filled by position: three strings, then two flags. Reordering the members of
    // StartupEnvironment would still compile here and mix up the values.
    const StartupEnvironment environment { platform, display, waylandDisplay, debugPlugins,
        onLinux };
    // Also filled by position. The colour depth is not given, as no row of this table ends with
    // ShallowScreen.
    const StartupReport report { end, said, written, started };
    QCOMPARE(failedStart(environment, report), line);
}

// Covers ends that come after the platform has started, so the environment stays the same for the
// whole table and is set in the test function rather than in columns.
void TestStartupDiagnosis::saysWhyTheWindowCannotBeShown_data()
{
    QTest::addColumn<StartupEnd>("end");
    QTest::addColumn<Said>("said");
    // Bits per pixel of the screen. It counts for the ShallowScreen rows; the others pass 0, and
    // their lines do not mention it.
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("line");

    // The depth takes the place of %1, so a depth of 8 gives "the screen has 8-bit colour, and the
    // window can be painted in 16-bit colour or more only". The advice at the end does not depend
    // on the depth.
    const QString shallow = QStringLiteral("the screen has %1-bit colour, and the window can be "
                                           "painted in 16-bit colour or more only: set the "
                                           "display to 16, 24 or 32 bits");
    QTest::newRow("a screen of 256 colours")
            << StartupEnd::ShallowScreen << Said {} << 8 << shallow.arg(8);
    // Sixteen colours are 4 bits. The runtime folder warning is added to show that what Qt said
    // does not alter this line.
    QTest::newRow("a screen of 16 colours")
            << StartupEnd::ShallowScreen << Said { runtimeFolder } << 4 << shallow.arg(4);
    // Two warnings of the same level and category, of which the second alone is the reason. The
    // expected line quotes it and leaves out the one about the runtime folder.
    QTest::newRow("a window Qt's painter cannot begin on")
            << StartupEnd::CannotPaint
            << Said { runtimeFolder,
                   warning("default",
                           "QPainter::begin: Paint device returned engine == 0, type: 3") }
            << 0
            << "Qt's platform plugin \"xcb\" gives windows that Qt cannot paint: QPainter::begin: "
               "Paint device returned engine == 0, type: 3";
    // Without a reason to quote, the line must end after "paint", with no colon left hanging.
    QTest::newRow("a window Qt's painter cannot begin on, and nothing said")
            << StartupEnd::CannotPaint << Said {} << 0
            << "Qt's platform plugin \"xcb\" gives windows that Qt cannot paint";
    // The system's reason is taken from the brackets in Qt's message and moved into the program's
    // own sentence; the words before the brackets are not repeated.
    QTest::newRow("no thread to be had")
            << StartupEnd::NoThreads
            << Said { runtimeFolder,
                   warning("default",
                           "QThread::start: Thread creation error (Resource temporarily "
                           "unavailable)") }
            << 0
            << "the program could not start a thread it needs (Resource temporarily unavailable): "
               "the limit on this user's processes or on the program's memory (ulimit -u, ulimit "
               "-v) is reached";
    // Older or shorter wording may carry no brackets. The line then goes straight to the colon,
    // without an empty pair of brackets.
    QTest::newRow("no thread to be had, and no reason given")
            << StartupEnd::NoThreads
            << Said { warning("default", "QThread::start: Thread creation error") } << 0
            << "the program could not start a thread it needs: the limit on this user's processes "
               "or on the program's memory (ulimit -u, ulimit -v) is reached";
}

void TestStartupDiagnosis::saysWhyTheWindowCannotBeShown()
{
    QFETCH(StartupEnd, end);
    QFETCH(Said, said);
    QFETCH(int, depth);
    QFETCH(QString, line);

    // QT_QPA_PLATFORM is not given in this test, so the "xcb" in the expected lines comes from the
    // started platform in this report.
    StartupReport report { end, said, QString(), QStringLiteral("xcb") };
    // Set by name because the braces above stop at the fourth member.
    report.depth = depth;
    StartupEnvironment environment;
    environment.display = QStringLiteral(":0");
    QCOMPARE(failedStart(environment, report), line);
}

// Recognising this message matters because the reason in a NoThreads line is read from it. The
// rows pair the real message with two that must not be mistaken for it.
void TestStartupDiagnosis::knowsAThreadThatDidNotStart_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("noThread");

    QTest::newRow("Qt's own words") << "QThread::start: Thread creation error (Resource "
                                       "temporarily unavailable)"
                                    << true;
    // Starts with "QThread" as well, so looking for the class name alone would wrongly report that
    // no thread could be had.
    QTest::newRow("another word on threads")
            << "QThread: Destroyed while thread '' is still running" << false;
    QTest::newRow("the runtime folder") << runtimeFolder.text << false;
}

void TestStartupDiagnosis::knowsAThreadThatDidNotStart()
{
    QFETCH(QString, message);
    QFETCH(bool, noThread);
    QCOMPARE(saysNoThread(message), noThread);
}

// Concerns the check made from the environment alone, with no messages from Qt to go by. It must
// speak up just where a start is bound to fail for want of a display, and leave other faults to
// failedStart.
void TestStartupDiagnosis::stopsWhereNoDisplayIsSet_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("line");

    // Expected in four rows: with no platform asked for, with xcb, with wayland, and with xcb
    // followed by arguments.
    const QString neither
            = QStringLiteral("no display found: neither DISPLAY nor WAYLAND_DISPLAY is set");
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "" << neither;
    QTest::newRow("an X display") << ""
                                  << ":0"
                                  << ""
                                  << "";
    QTest::newRow("a Wayland display") << ""
                                       << ""
                                       << "wayland-0"
                                       << "";
    QTest::newRow("xcb asked for, and nothing set") << "xcb"
                                                    << ""
                                                    << "" << neither;
    // One display is set, so "neither" would be untrue. The line says which one is missing and
    // which one is there.
    QTest::newRow("xcb asked for, with only a Wayland display")
            << "xcb"
            << ""
            << "wayland-0"
            << "no display found: QT_QPA_PLATFORM=\"xcb\" asks for an X server, and DISPLAY is "
               "not set (only WAYLAND_DISPLAY=wayland-0 is)";
    QTest::newRow("Wayland asked for, and nothing set") << "wayland"
                                                        << ""
                                                        << "" << neither;
    QTest::newRow("Wayland asked for, with an X display") << "wayland"
                                                          << ":0"
                                                          << ""
                                                          << "";
    // The part from the colon on holds arguments for the plugin. Comparing the whole text with
    // "xcb" would fail to see that an X server is needed.
    QTest::newRow("xcb with arguments, and nothing set") << "xcb:nograb"
                                                         << ""
                                                         << "" << neither;
    QTest::newRow("a platform without a display") << "offscreen"
                                                  << ""
                                                  << ""
                                                  << "";
    // A list fails only if its last hope fails. Here offscreen can still start, so the missing
    // display does not condemn the list as it does plain "xcb".
    QTest::newRow("a list with a platform without a display") << "xcb;offscreen"
                                                              << ""
                                                              << ""
                                                              << "";
    // A missing display is not the fault to name here. Once Qt has failed, failedStart explains
    // that there is no such plugin.
    QTest::newRow("a platform that is not installed") << "nosuch"
                                                      << ""
                                                      << ""
                                                      << "";
    QTest::newRow("a list that names nothing") << ";"
                                               << ""
                                               << ""
                                               << "";
}

void TestStartupDiagnosis::stopsWhereNoDisplayIsSet()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, line);

    // The last two values are debugPlugins and onLinux. They stay fixed, as no row of this table
    // varies them.
    QCOMPARE(missingDisplay({ platform, display, waylandDisplay, false, true }), line);
}

// The name is taken from argv[0] first, then from the path of the executable, and last from a
// fixed word, so a message never starts without a name.
void TestStartupDiagnosis::namesTheProgram_data()
{
    QTest::addColumn<QString>("argv0");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("name");

    QTest::newRow("a path") << "/usr/bin/zorvik2"
                            << "/usr/bin/zorvik2"
                            << "zorvik2";
    QTest::newRow("a bare name") << "zorvik1"
                                 << "/usr/bin/zorvik1"
                                 << "zorvik1";
    // Backslashes must count as separators on whatever system the test runs, and the ending .exe
    // is kept.
    QTest::newRow("a Windows path") << "C:\\Program Files\\Zorvik\\zorvik.exe"
                                    << ""
                                    << "zorvik.exe";
    QTest::newRow("an empty argv[0]") << ""
                                      << "/usr/bin/zorvik1"
                                      << "zorvik1";
    // Nothing follows the last slash, so argv[0] gives an empty file name even though it is not
    // empty itself. The fallback has to test the name that was cut out, not argv[0].
    QTest::newRow("argv[0] a folder") << "/usr/bin/"
                                      << "/usr/bin/zorvik2"
                                      << "zorvik2";
    QTest::newRow("nothing to go by") << ""
                                      << ""
                                      << "zorvik";
}

void TestStartupDiagnosis::namesTheProgram()
{
    QFETCH(QString, argv0);
    QFETCH(QString, executable);
    QFETCH(QString, name);

    QCOMPARE(programNameOf(argv0, executable), name);
}

// The number says at which message the program ends, counted from 1, and 0 means that it does not
// end on one.
void TestStartupDiagnosis::countsToTheFatalWarning_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("number");

    QTest::newRow("not set") << QByteArray() << 0;
    QTest::newRow("1: the first") << QByteArray("1") << 1;
    QTest::newRow("0: none") << QByteArray("0") << 0;
    QTest::newRow("3: the third") << QByteArray("3") << 3;
    // Text that is no number still switches the setting on, so it counts as 1 and not as the 0
    // that a failed conversion returns.
    QTest::newRow("a word: the first") << QByteArray("yes") << 1;
    // Passing -1 on would give a count that is never reached, so it is treated like a word.
    QTest::newRow("a negative number: the first") << QByteArray("-1") << 1;
    // The prefix must be understood. Read as decimal, "0x2" is no number and would give 1 by the
    // rule for words, not 2.
    QTest::newRow("hexadecimal") << QByteArray("0x2") << 2;
}

void TestStartupDiagnosis::countsToTheFatalWarning()
{
    QFETCH(QByteArray, value);
    QFETCH(int, number);

    QCOMPARE(fatalMessageNumber(value), number);
}

// Usable scales lie above 0 and go up to 32, with 32 itself included. The rows sit on both sides
// of these bounds, and a complaint quotes the value as it was written.
void TestStartupDiagnosis::ignoresAScaleFactorThatMakesNoWindow_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("line");

    QTest::newRow("not set") << QByteArray() << "";
    QTest::newRow("1") << QByteArray("1") << "";
    QTest::newRow("2.5") << QByteArray("2.5") << "";
    QTest::newRow("a half") << QByteArray("0.5") << "";
    QTest::newRow("32, the largest") << QByteArray("32") << "";
    QTest::newRow("zero") << QByteArray("0")
                          << "QT_SCALE_FACTOR=0 makes no window, as a scale is above 0: it is "
                             "ignored, and the window opens at scale 1";
    QTest::newRow("negative") << QByteArray("-1")
                              << "QT_SCALE_FACTOR=-1 makes no window, as a scale is above 0: it "
                                 "is ignored, and the window opens at scale 1";
    // An infinity is a number too: the negative one falls under the lower bound and the positive
    // one under the upper, and neither is reported as "not a number".
    QTest::newRow("minus infinity")
            << QByteArray("-inf")
            << "QT_SCALE_FACTOR=-inf makes no window, as a scale is above 0: it is ignored, and "
               "the window opens at scale 1";
    // Needs a test of its own. A NaN compares false with everything, so checks for "0 or less" and
    // "more than 32" would both let it pass.
    QTest::newRow("not a number") << QByteArray("nan")
                                  << "QT_SCALE_FACTOR=nan is not a number: it is ignored, and "
                                     "the window opens at scale 1";
    QTest::newRow("a word") << QByteArray("big")
                            << "QT_SCALE_FACTOR=big is not a number: it is ignored, and the "
                               "window opens at scale 1";
    QTest::newRow("infinity")
            << QByteArray("inf")
            << "QT_SCALE_FACTOR=inf makes no window, as no window can be made more than 32 times "
               "its size: it is ignored, and the window opens at scale 1";
    QTest::newRow("just above the largest")
            << QByteArray("32.5")
            << "QT_SCALE_FACTOR=32.5 makes no window, as no window can be made more than 32 times "
               "its size: it is ignored, and the window opens at scale 1";
    // The line shows 1e9, not 1000000000, so the text of the variable has to be kept beside the
    // converted number.
    QTest::newRow("a thousand million")
            << QByteArray("1e9")
            << "QT_SCALE_FACTOR=1e9 makes no window, as no window can be made more than 32 times "
               "its size: it is ignored, and the window opens at scale 1";
}

void TestStartupDiagnosis::ignoresAScaleFactorThatMakesNoWindow()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, line);

    QCOMPARE(unusableScaleFactor(value), line);
}

// The result is the address to set for the session bus, and an empty one means that the setting is
// left as it is.
void TestStartupDiagnosis::keepsLibdbusFromStartingABus_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("runtimeBusExists");
    QTest::addColumn<QByteArray>("set");

    // With no address and no bus in the runtime folder, libdbus would try to launch a bus of its
    // own. An address that leads to no bus makes the connection fail instead.
    QTest::newRow("no bus at all") << QByteArray() << false << QByteArray("disabled:");
    // An address given by the user is kept even though no bus was found in the runtime folder.
    QTest::newRow("a bus named") << QByteArray("unix:path=/run/user/1000/bus") << false
                                 << QByteArray();
    QTest::newRow("the bus of the runtime folder") << QByteArray() << true << QByteArray();
}

void TestStartupDiagnosis::keepsLibdbusFromStartingABus()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, runtimeBusExists);
    QFETCH(QByteArray, set);

    // QCOMPARE takes a null and an empty QByteArray as equal, so this does not tell which of the
    // two is returned.
    QCOMPARE(sessionBusAddress(address, runtimeBusExists), set);
}

// Creates no application object. With one for windows, the test itself would need a working
// platform plugin, the very thing whose absence it describes.
QTEST_APPLESS_MAIN(TestStartupDiagnosis)
#include "tst_startupdiagnosis.moc"

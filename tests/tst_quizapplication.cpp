// What the application object leaves behind once the program has started:
// Qt's messages go where they went before it, warnings and fatal errors alike,
// but for a warning of Qt's own that means nothing to the user, which neither
// shows nor is made fatal.
// The program starts before any test runs, as a quiz program starts, with a
// message handler of the test's own in place; a fatal error ends a program,
// so that one is tried in a second run of this test program.

#include "startup/quizapplication.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char *fatalAfterTheStart = "--fatal-after-the-start";
constexpr const char *warningsMadeFatal = "--warnings-made-fatal";
constexpr int fatalStatus = 3;

// What Qt 6.8's AT-SPI bridge says as Orca 48 starts listening.
constexpr const char *bridgeCategory = "qt.accessibility.atspi";
constexpr const char *unknownSubscription = R"(Subscription string not handled: "Window:Destroy:")";

QStringList heard; // what the handler in place before the start was told
QStringList heardFrom; // the same, each as "category: message"

void recordingHandler(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    heard << message;
    heardFrom << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
}

// Says what it was told on stderr and ends the run at once, as a fatal error must.
void fatalHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "the handler from before the start: %s\n", qPrintable(message));
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::_Exit(fatalStatus);
}

void warn(const char *category, const char *message)
{
    const QLoggingCategory from(category);
    qCWarning(from, "%s", message);
}

// Warnings given once the program has started (a test's own message handler
// takes Qt's messages while it runs), and whether each reaches the handler in
// place before the start.
struct Warning {
    const char *what;
    const char *category;
    const char *message;
    bool passedOn;
};
constexpr Warning warnings[] = {
    { "the bridge on an event it does not know, as Orca 48 listens", bridgeCategory,
            unknownSubscription, false },
    { "the bridge on another event it does not know", bridgeCategory,
            R"(Subscription string not handled: "Object:Frobnicated:")", true },
    { "another warning of the bridge", bridgeCategory,
            R"(Could not find accessible on path: "/org/a11y/atspi/accessible/1")", true },
    { "the same words from elsewhere", "zorvik.test", unknownSubscription, true },
};

} // namespace

class TestQuizApplication : public QObject
{
    Q_OBJECT

private slots:
    void warningAfterTheStartReachesTheHandlerBefore();
    void fatalErrorAfterTheStartReachesTheHandlerBefore();
    void aWarningThatMeansNothingIsLeftOut_data();
    void aWarningThatMeansNothingIsLeftOut();
    void aWarningThatMeansNothingIsNotMadeFatal();
};

void TestQuizApplication::warningAfterTheStartReachesTheHandlerBefore()
{
    QVERIFY2(heard.contains(QStringLiteral("a warning after the start")),
            qPrintable(heard.join(u"; ")));
}

void TestQuizApplication::fatalErrorAfterTheStartReachesTheHandlerBefore()
{
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(fatalAfterTheStart) });
    QVERIFY(run.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(run.readAllStandardError());
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QVERIFY2(said.contains(QStringLiteral(
                     "the handler from before the start: a fatal error after the start")),
            qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("platform plugin")), qPrintable(said));
    QCOMPARE(run.exitCode(), fatalStatus);
}

void TestQuizApplication::aWarningThatMeansNothingIsLeftOut_data()
{
    QTest::addColumn<QString>("message"); // as "category: message"
    QTest::addColumn<bool>("passedOn");
    for (const Warning &warning : warnings) {
        const QString message = QString::fromLatin1(warning.category) + QStringLiteral(": ")
                + QString::fromLatin1(warning.message);
        QTest::newRow(warning.what) << message << warning.passedOn;
    }
}

void TestQuizApplication::aWarningThatMeansNothingIsLeftOut()
{
    QFETCH(QString, message);
    QFETCH(bool, passedOn);
    QVERIFY2(heardFrom.contains(message) == passedOn, qPrintable(heardFrom.join(u"; ")));
}

// With QT_FATAL_WARNINGS=1 the first warning that means something ends the
// program, as Qt ends it (abort), and the one that means nothing does not.
void TestQuizApplication::aWarningThatMeansNothingIsNotMadeFatal()
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(warningsMadeFatal) });
    QVERIFY(run.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(run.readAllStandardError());
    QVERIFY2(!said.contains(QLatin1StringView(unknownSubscription)), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("past the warning that means nothing\n"
                                          "the handler from before the start: a warning")),
            qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("past the warning made fatal")), qPrintable(said));
    QCOMPARE(run.exitStatus(), QProcess::CrashExit);
}

int main(int argc, char *argv[])
{
    const bool fatal = argc > 1 && std::strcmp(argv[1], fatalAfterTheStart) == 0;
    const bool madeFatal = argc > 1 && std::strcmp(argv[1], warningsMadeFatal) == 0;
    qInstallMessageHandler(fatal || madeFatal ? fatalHandler : recordingHandler);
    QuizApplication application(argc, argv);
    if (fatal)
        qFatal("a fatal error after the start");
    if (madeFatal) {
        warn(bridgeCategory, unknownSubscription);
        std::fprintf(stderr, "past the warning that means nothing\n");
        std::fflush(stderr);
        qWarning("a warning");
        std::fprintf(stderr, "past the warning made fatal\n");
        return 0;
    }
    qWarning("a warning after the start");
    for (const Warning &warning : warnings)
        warn(warning.category, warning.message);
    TestQuizApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quizapplication.moc"

// What the application object leaves behind once the program has started:
// Qt's messages go where they went before it, warnings and fatal errors alike.
// The program starts before any test runs, as a quiz program starts, with a
// message handler of the test's own in place; a fatal error ends a program,
// so that one is tried in a second run of this test program.

#include "quizwindow/quizapplication.h"

#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char *fatalAfterTheStart = "--fatal-after-the-start";
constexpr int fatalStatus = 3;

QStringList heard; // what the handler in place before the start was told

void recordingHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    heard << message;
}

// Says what it was told on stderr and ends the run at once, as a fatal error must.
void fatalHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "the handler from before the start: %s\n", qPrintable(message));
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::_Exit(fatalStatus);
}

} // namespace

class TestQuizApplication : public QObject
{
    Q_OBJECT

private slots:
    void warningAfterTheStartReachesTheHandlerBefore();
    void fatalErrorAfterTheStartReachesTheHandlerBefore();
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

int main(int argc, char *argv[])
{
    const bool fatal = argc > 1 && std::strcmp(argv[1], fatalAfterTheStart) == 0;
    qInstallMessageHandler(fatal ? fatalHandler : recordingHandler);
    QuizApplication application(argc, argv);
    if (fatal)
        qFatal("a fatal error after the start");
    qWarning("a warning after the start");
    TestQuizApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quizapplication.moc"

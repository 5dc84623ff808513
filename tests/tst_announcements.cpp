#include "programs.h"
#include "quiztest.h"
#include "quizwindow/announcer.h"

#include <QAccessible>
#include <QSignalSpy>

using namespace quiztest;

namespace {

const QString prompt = testdata::zorvik2Texts().prompt;

QString said(const char *program, const char *moment)
{
    return testdata::said(QLatin1StringView(program), QLatin1StringView(moment));
}

// The announcements one after another, as they are made.
class Heard
{
public:
    explicit Heard(QuizWindow &window) : m_said(window.announcer(), &Announcer::said) { }

    // Waits for the next announcement and gives it.
    QString next()
    {
        if (!QTest::qWaitFor([this] { return m_said.count() > m_read; }))
            return QStringLiteral("(nothing said)");
        return m_said.at(m_read++).at(0).toString();
    }
    qsizetype count() const { return m_said.count(); }
    // Gives the announcements made before the events now due have been
    // handled, one after another.
    QStringList all()
    {
        QCoreApplication::processEvents();
        QStringList texts;
        for (; m_read < m_said.count(); ++m_read)
            texts << m_said.at(m_read).at(0).toString();
        return texts;
    }

private:
    QSignalSpy m_said;
    qsizetype m_read = 0;
};

// An assistive client starts or stops listening, as the platform tells Qt:
// on Windows a UI Automation client's request, on Linux the AT-SPI bridge.
void listen(bool listening = true)
{
    QAccessible::setActive(listening);
}

} // namespace

// Everything a sighted pupil sees change is said to assistive technology, as
// one announcement per action, once the action's handler has returned.
class TestAnnouncements : public QObject
{
    Q_OBJECT

private slots:
    void aRunOfZorvikIsSaid();
    void aRunOfZorvik2IsSaid();
    void theAnnouncerIsANotificationThatDrawsNothing();
    void theOpeningWaitsForAListener_data();
    void theOpeningWaitsForAListener();
    void aLateListenerHearsTheWindowNow_data();
    void aLateListenerHearsTheWindowNow();
};

void TestAnnouncements::aRunOfZorvikIsSaid()
{
    zorvik::Form1 form;
    Heard heard(form);
    listen();
    QVERIFY(show(form));

    QCOMPARE(heard.next(), said("zorvik", "question 1"));
    for (int n = 2; n <= 9; ++n) {
        next(form);
        QCOMPARE(heard.next(),
                testdata::said(QStringLiteral("zorvik"), QStringLiteral("question %1").arg(n)));
    }
    next(form);
    QCOMPARE(heard.next(), said("zorvik", "question 10, the last"));
    pick(form, 2);
    next(form);
    QCOMPARE(heard.next(), said("zorvik", "result 1 of 10"));
    QCOMPARE(heard.count(), 11); // a pick is said by the screen reader itself
}

void TestAnnouncements::aRunOfZorvik2IsSaid()
{
    zorvik2::Form1 form(drawing({ 25, 6, 15, 2, 20 }, 30));
    Heard heard(form);
    listen();
    QVERIFY(show(form));

    QCOMPARE(heard.next(), prompt);
    next(form); // an empty box
    QCOMPARE(heard.next(), said("zorvik2", "a refused count"));
    click(form.Text1());
    QTest::keyClicks(form.Text1(), QStringLiteral("5"));
    next(form);
    QCOMPARE(heard.next(), said("zorvik2", "question 25, the first"));
    answer(form, u"R");
    next(form);
    QCOMPARE(heard.next(), said("zorvik2", "question 6"));
    next(form);
    QCOMPARE(heard.next(), said("zorvik2", "question 15"));
    next(form);
    QCOMPARE(heard.next(), said("zorvik2", "question 2"));
    next(form);
    QCOMPARE(heard.next(), said("zorvik2", "question 20, the last"));
    answer(form, u"R");
    next(form);
    QCOMPARE(heard.next(), said("zorvik2", "result 2 of 5"));

    click(form.Command2());
    QCOMPARE(heard.next(), said("zorvik2", "review of 2, 6 and 15"));
}

void TestAnnouncements::theAnnouncerIsANotificationThatDrawsNothing()
{
    zorvik::Form1 form;
    Heard said(form);
    listen();
    QVERIFY(show(form));
    const QString text = said.next();

    // A notification within a status bar, as a screen reader finds it.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QAccessibleInterface *bar = nullptr;
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->role() == QAccessible::StatusBar)
            bar = window->child(i);
    }
    QVERIFY(bar);
    QCOMPARE(bar->childCount(), 1);
    QCOMPARE(bar->child(0)->role(), QAccessible::Notification);
    QCOMPARE(bar->child(0)->text(QAccessible::Name), text);
    QVERIFY(!bar->child(0)->state().invisible);
    QVERIFY(form.announcer()->size().isEmpty());
    QVERIFY(form.announcer()->notice()->size().isEmpty());
    QCOMPARE(form.announcer()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.tabIndex(form.announcer()), -1);
}

// When an assistive client starts listening, against the window's opening.
enum class ListensFrom { BeforeTheWindowOpens, OnceTheWindowHasBeenActive };
Q_DECLARE_METATYPE(ListensFrom)

void TestAnnouncements::theOpeningWaitsForAListener_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<ListensFrom>("listensFrom");
    QTest::addColumn<QString>("opening");
    const QString first = said("zorvik", "question 1");
    QTest::newRow("zorvik, a client listening before the window opens")
            << Program::Zorvik << ListensFrom::BeforeTheWindowOpens << first;
    QTest::newRow("zorvik, a client that comes once the window is up")
            << Program::Zorvik << ListensFrom::OnceTheWindowHasBeenActive << first;
    QTest::newRow("zorvik2, a client listening before the window opens")
            << Program::Zorvik2 << ListensFrom::BeforeTheWindowOpens << prompt;
    QTest::newRow("zorvik2, a client that comes once the window is up")
            << Program::Zorvik2 << ListensFrom::OnceTheWindowHasBeenActive << prompt;
}

// What is said as the window opens is said once, when the window has been
// active and a client listens, whichever comes last; each request a client
// makes after that tells it again (on Windows, every one), and says nothing.
void TestAnnouncements::theOpeningWaitsForAListener()
{
    QFETCH(Program, program);
    QFETCH(ListensFrom, listensFrom);
    QFETCH(QString, opening);
    listen(false);
    auto window = start(program);
    Heard said(*window);
    if (listensFrom == ListensFrom::BeforeTheWindowOpens)
        listen();
    QVERIFY(show(*window));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (listensFrom == ListensFrom::OnceTheWindowHasBeenActive) {
        QCOMPARE(said.all(), QStringList());
        QVERIFY(!window->announcer()->listening());
        listen();
    }

    QCOMPARE(said.next(), opening);
    listen();
    listen();
    QCOMPARE(said.all(), QStringList());
    QCOMPARE(window->announcer()->text(), opening);
}

void TestAnnouncements::aLateListenerHearsTheWindowNow_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<bool>("listenedAtTheStart"); // and stopped before the steps
    QTest::addColumn<QStringList>("steps"); // "next", or a count typed into Text1
    QTest::addColumn<QString>("heard");
    const QStringList twice { QStringLiteral("next"), QStringLiteral("next") };
    QTest::newRow("zorvik at its third question, no client before")
            << Program::Zorvik << false << twice << said("zorvik", "question 3");
    QTest::newRow("zorvik at its third question, the client restarted")
            << Program::Zorvik << true << twice << said("zorvik", "question 3");
    QTest::newRow("zorvik at its last question, with the button relabelled there")
            << Program::Zorvik << false << QStringList(9, QStringLiteral("next"))
            << said("zorvik", "question 10, the last");
    QTest::newRow("zorvik at its result")
            << Program::Zorvik << false << QStringList(10, QStringLiteral("next"))
            << said("zorvik", "result 0 of 10");
    // The caption changes with the first question only: a client that was
    // not there then still hears it. The questions drawn are 25, 6 and 15.
    QTest::newRow("zorvik2 at its third question, with the button relabelled at the first")
            << Program::Zorvik2 << true
            << QStringList { QString::number(testdata::zorvik2Texts().leastCount),
                   QStringLiteral("next"), QStringLiteral("next"), QStringLiteral("next") }
            << said("zorvik2", "question 15, with the caption of the first");
    QTest::newRow("zorvik2 after a refused count")
            << Program::Zorvik2 << true
            << QStringList { QStringLiteral("4"), QStringLiteral("next") }
            << said("zorvik2", "a refused count");
}

// A screen reader started in the middle of a quiz hears the last thing that
// changed on the window, which is what stands on it now, and nothing of the
// steps before; what follows is said as it comes.
void TestAnnouncements::aLateListenerHearsTheWindowNow()
{
    QFETCH(Program, program);
    QFETCH(bool, listenedAtTheStart);
    QFETCH(QStringList, steps);
    QFETCH(QString, heard);
    listen(false);
    std::unique_ptr<QuizWindow> window = program == Program::Zorvik2
            ? std::make_unique<zorvik2::Form1>(drawing({ 25, 6, 15 }, 30))
            : start(program);
    Heard said(*window);
    listen(listenedAtTheStart);
    QVERIFY(show(*window));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (listenedAtTheStart) {
        QVERIFY(said.next() != QStringLiteral("(nothing said)"));
        listen(false);
    }
    const qsizetype before = said.count();

    for (const QString &step : steps) {
        if (step == u"next") {
            next(*window);
        } else {
            click(window->Text1());
            QTest::keyClicks(window->Text1(), step);
        }
        QCOMPARE(said.all(), QStringList());
    }
    QCOMPARE(said.count(), before);
    listen();
    QCOMPARE(said.next(), heard);
    QCOMPARE(said.all(), QStringList());
}

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"

#include "programs.h"
#include "quiztest.h"
#include "quizwindow/announcer.h"

#include <QAccessible>
#include <QSignalSpy>

using namespace quiztest;

namespace {

const QString prompt = testdata::zorvik2Texts().prompt;

// What assistive technology is told of question n of a bank: its text, then
// its answers with their numbers.
QString questionSaid(const QuestionBank &bank, qint16 n)
{
    QString said = bank.Questions(n);
    if (!said.endsWith(u'?'))
        said += u'.';
    for (int k = 1; k <= bank.answerCount(); ++k)
        said += QStringLiteral(" %1 %2%3")
                        .arg(k)
                        .arg(bank.Answers(n, k),
                                k < bank.answerCount() ? QStringLiteral(".") : QString());
    return said;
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

private:
    QSignalSpy m_said;
    qsizetype m_read = 0;
};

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
};

void TestAnnouncements::aRunOfZorvikIsSaid()
{
    zorvik::Form1 form;
    Heard said(form);
    QVERIFY(show(form));
    const QuestionBank &bank = zorvik::questionBank;

    QCOMPARE(said.next(), questionSaid(bank, 1));
    for (qint16 n = 2; n <= 9; ++n) {
        next(form);
        QCOMPARE(said.next(), questionSaid(bank, n));
    }
    next(form);
    QCOMPARE(said.next(), questionSaid(bank, 10) + QStringLiteral(". Кнопка вывести результат"));
    pick(form, 2);
    next(form);
    QCOMPARE(said.next(), QStringLiteral("верных ответов 1 из 10. Кнопка закончить"));
    QCOMPARE(said.count(), 11); // a pick is said by the screen reader itself
}

void TestAnnouncements::aRunOfZorvik2IsSaid()
{
    zorvik2::Form1 form(drawing({ 25, 6, 15, 2, 20 }, 30));
    Heard said(form);
    QVERIFY(show(form));
    const QuestionBank &bank = zorvik2::questionBank;

    QCOMPARE(said.next(), prompt);
    next(form); // an empty box
    QCOMPARE(said.next(), QStringLiteral("Ввод не принят. ") + prompt);
    click(form.Text1());
    QTest::keyClicks(form.Text1(), QStringLiteral("5"));
    next(form);
    QCOMPARE(said.next(), questionSaid(bank, 25) + QStringLiteral(". Кнопка следующий вопрос"));
    answer(form, u"R");
    next(form);
    QCOMPARE(said.next(), questionSaid(bank, 6));
    for (qint16 n : { qint16(15), qint16(2) }) {
        next(form);
        QCOMPARE(said.next(), questionSaid(bank, n));
    }
    next(form);
    QCOMPARE(said.next(), questionSaid(bank, 20) + QStringLiteral(". Кнопка вывести результат"));
    answer(form, u"R");
    next(form);
    QCOMPARE(said.next(),
            QStringLiteral(
                    "верных ответов 2 из 5. Кнопка Сделать анализ ошибок. Кнопка закончить"));

    click(form.Command2());
    QString review = QStringLiteral(
            "Вопросы, на которые вы ответили неправильно, с правильными ответами.");
    for (qint16 n : { qint16(2), qint16(6), qint16(15) })
        review += QStringLiteral(" %1 — %2.")
                          .arg(bank.Questions(n), bank.Answers(n, bank.RightAnswer(n)));
    review.chop(1);
    QCOMPARE(said.next(), review);
}

void TestAnnouncements::theAnnouncerIsANotificationThatDrawsNothing()
{
    zorvik::Form1 form;
    Heard said(form);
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

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"

#include "quiztest.h"
#include "zorvik/form1.h"
#include "zorvik/questionbank.h"

#include <QSignalSpy>

using namespace quiztest;

class TestZorvik : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheFirstQuestion();
    void scoresARun_data();
    void scoresARun();
    void captionsFollowTheRun();
    void pickCarriesOverUnselected();
};

void TestZorvik::startsOnTheFirstQuestion()
{
    zorvik::Form1 form;
    show(form);

    QCOMPARE(form.windowTitle(), QStringLiteral("Тестирование знаний"));
    QCOMPARE(form.Label(1)->text(), QStringLiteral("Искусство составления букетов"));
    QCOMPARE(optionTexts(form),
            (QStringList { QStringLiteral("икебана"), QStringLiteral("сумо"),
                    QStringLiteral("суши"), QStringLiteral("бонсаи"), QStringLiteral("судоку") }));
    QCOMPARE(selectedOption(form), 0);
    for (int i = 2; i <= 4; ++i)
        QVERIFY(form.Label(i)->text().isEmpty());
    QCOMPARE(form.Command1()->text(), QStringLiteral("Следующий вопрос"));
    QCOMPARE(form.Label(5)->text(), QStringLiteral("Проверь себя!"));
    QCOMPARE(form.score(), 0);
    QCOMPARE(form.current(), 1);
    QCOMPARE(form.chosen(), 0);
    QCOMPARE(QApplication::focusWidget(), form.Command1());
}

void TestZorvik::scoresARun_data()
{
    // The picks on questions 1 … 10, in the notation of quiztest::answer.
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("score");

    QTest::newRow("no picks at all") << "-" << 0;
    QTest::newRow("option 2 on the first question, carried through") << "2 - - - - - - - - -" << 3;
    QTest::newRow("option 1 on the first question, carried through") << "1 - - - - - - - - -" << 1;
    QTest::newRow("every answer right") << "1 5 3 4 2 5 2 4 3 2" << 10;
    QTest::newRow("a wrong pick mended by a second pick") << "31 - - - - - - - - -" << 1;
    QTest::newRow("a right pick undone by a second pick") << "12 - - - - - - - - -" << 3;
}

void TestZorvik::scoresARun()
{
    QFETCH(QString, plan);
    QFETCH(int, score);

    zorvik::Form1 form;
    QSignalSpy ended(&form, &QuizWindow::ended);
    show(form);

    for (int s = 1; s <= 10; ++s) {
        answer(form, picksAt(plan, s));
        next(form);
    }
    QCOMPARE(resultLine(form), resultLine(score, 10));
    for (int k = 1; k <= 5; ++k)
        QVERIFY(!form.Option(k)->isVisible());
    QCOMPARE(form.Command1()->text(), QStringLiteral("закончить"));
    QVERIFY(form.isVisible());
    QCOMPARE(ended.count(), 0);

    next(form); // the eleventh click
    QCOMPARE(ended.count(), 1);
    QVERIFY(!form.isVisible());
}

void TestZorvik::captionsFollowTheRun()
{
    zorvik::Form1 form;
    show(form);
    const QuestionBank &bank = zorvik::questionBank;

    for (qint16 n = 1; n <= 10; ++n) {
        QCOMPARE(form.current(), n);
        QCOMPARE(form.Label(1)->text(), bank.Questions(n));
        QCOMPARE(optionTexts(form), answersOf(bank, n));
        QCOMPARE(form.Command1()->text(),
                n < 10 ? QStringLiteral("Следующий вопрос") : QStringLiteral("вывести результат"));
        next(form);
    }
    QCOMPARE(form.current(), 11);
    QCOMPARE(form.Command1()->text(), QStringLiteral("закончить"));
}

void TestZorvik::pickCarriesOverUnselected()
{
    zorvik::Form1 form;
    show(form);

    pick(form, 3);
    QCOMPARE(selectedOption(form), 3);
    QCOMPARE(form.chosen(), 3);
    next(form);

    QCOMPARE(form.current(), 2);
    QCOMPARE(selectedOption(form), 0);
    QCOMPARE(form.chosen(), 3);
    QCOMPARE(form.score(), 0);
    next(form);
    next(form); // the carried pick is the right answer to question 3
    QCOMPARE(form.chosen(), 3);
    QCOMPARE(form.score(), 1);
}

QTEST_MAIN(TestZorvik)
#include "tst_zorvik.moc"

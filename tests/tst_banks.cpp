#include "programs.h"
#include "testdata.h"

#include <QRegularExpression>
#include <QSet>

using namespace quiztest;

// The banks compiled into the programs against the banks as the tests know
// them, row by row: every text letter for letter (double spaces, ё and е,
// apostrophes) and every right answer, so that a slip in a row that no random
// run happens to draw is caught too.
class TestBanks : public QObject
{
    Q_OBJECT

private slots:
    void compiledBankMatches_data() { addProgramRows(); }
    void compiledBankMatches();
    void announcementsFollowTheTypedBank_data() { addProgramRows(); }
    void announcementsFollowTheTypedBank();
};

void TestBanks::compiledBankMatches()
{
    QFETCH(Program, program);
    const QuestionBank &compiled = bankOf(program);
    const QList<testdata::Question> expected = testdata::bank(nameOf(program));

    QCOMPARE(int(compiled.size()), int(expected.size()));
    for (qint16 n = 1; n <= compiled.size(); ++n) {
        const testdata::Question &row = expected[n - 1];
        QCOMPARE(compiled.Questions(n), row.text);
        QCOMPARE(compiled.answerCount(), int(row.answers.size()));
        for (int k = 1; k <= compiled.answerCount(); ++k)
            QCOMPARE(compiled.Answers(n, k), row.answers[k - 1]);
        QCOMPARE(int(compiled.RightAnswer(n)), row.right);
    }
}

// What a program says is written out in full in its data file, a question in
// several moments (its first, its last, its review line) besides its bank row:
// each moment of question N holds row N's text first and its answers in order,
// each review line ends with the right answer, so that a row mended in one
// place and not in another fails here rather than in the one run that draws it.
void TestBanks::announcementsFollowTheTypedBank()
{
    QFETCH(Program, program);
    const QList<testdata::Question> rows = testdata::bank(nameOf(program));
    const QJsonObject said = testdata::load(nameOf(program)).value(u"said").toObject();
    static const QRegularExpression question(QStringLiteral("^question (\\d+)"));
    static const QRegularExpression reviewLine(QStringLiteral("^review line (\\d+)$"));

    QSet<int> saidRows;
    for (auto it = said.begin(); it != said.end(); ++it) {
        const QString text = it.value().toString();
        const QRegularExpressionMatch asked = question.match(it.key());
        const QRegularExpressionMatch reviewed = reviewLine.match(it.key());
        if (!asked.hasMatch() && !reviewed.hasMatch())
            continue;
        const int n = (asked.hasMatch() ? asked : reviewed).captured(1).toInt();
        QVERIFY2(n >= 1 && n <= rows.size(), qPrintable(it.key()));
        const testdata::Question &row = rows[n - 1];
        QVERIFY2(text.startsWith(row.text), qPrintable(it.key()));
        if (asked.hasMatch()) {
            qsizetype at = row.text.size();
            for (const QString &answer : row.answers) {
                at = text.indexOf(answer, at);
                QVERIFY2(at >= 0, qPrintable(it.key() + u": " + answer));
                at += answer.size();
            }
        } else {
            QVERIFY2(text.endsWith(row.answers[row.right - 1]), qPrintable(it.key()));
        }
        saidRows.insert(n);
    }
    QCOMPARE(saidRows.size(), rows.size()); // every row is said
}

QTEST_MAIN(TestBanks)
#include "tst_banks.moc"

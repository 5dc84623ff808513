#include "programs.h"
#include "testdata.h"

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

QTEST_MAIN(TestBanks)
#include "tst_banks.moc"

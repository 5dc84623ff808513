#include "quiztest.h"
#include "quizwindow/questiondraw.h"
#include "quizwindow/randomgenerator.h"
#include "zorvik1/form1.h"

#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int bankSize = 22;
constexpr int askCount = 15;
constexpr int runs = 5000;

// Upper 0.1 % points of the chi-square distribution.
constexpr double chiSquare21 = 46.797; // 21 degrees of freedom, p = 0.001
constexpr double chiSquare20 = 45.315; // 20 degrees of freedom, p = 0.001

struct Tally {
    std::array<int, bankSize + 1> asked {}; // runs that asked question n, at n
    std::array<int, bankSize>
            lastGap {}; // at d: runs whose last question is d after the one before
};

// Many runs of zorvik1 itself, each drawing from the one generator: its
// first question, then fourteen clicks of Command1, each drawing a new one.
Tally tallyRuns(RandomGenerator &random)
{
    auto shared = std::make_shared<RandomGenerator>(std::move(random));
    Tally tally;
    for (int run = 0; run < runs; ++run) {
        zorvik1::Form1 form(RandomGenerator::fromSource([shared]() { return shared->next(); }));
        qint16 previous = 0;
        for (int step = 2; step <= askCount; ++step) {
            previous = form.current();
            form.Command1()->click();
        }
        const qint16 n = form.current();
        for (int i = 1; i <= bankSize; ++i)
            tally.asked[i] += form.asked()(i);
        ++tally.lastGap[(n - previous + bankSize) % bankSize];
    }
    return tally;
}

// How far the number of runs asking each question strays from 15/22 of the runs.
// One run asks 15 different questions, so the 22 counts are not multinomial:
// each has variance p(1 - p) a run with p = 15/22, and their sum is fixed. The
// sum of squared deviations divided by runs × p(1 - p) × 22/21 = runs × 5/22 is
// then chi-square with 21 degrees of freedom.
double askedStatistic(const Tally &tally)
{
    const double expected = runs * double(askCount) / bankSize;
    double sum = 0;
    for (int i = 1; i <= bankSize; ++i)
        sum += std::pow(tally.asked[i] - expected, 2);
    return sum / (runs * 5.0 / 22.0);
}

// The last two questions of a run are a pair of different questions, every pair
// equally likely, so the step from one to the other (mod 22) is 1 … 21 with
// equal chances: a Pearson statistic over one count a run, 20 degrees of freedom.
double gapStatistic(const Tally &tally)
{
    const double expected = double(runs) / (bankSize - 1);
    double sum = 0;
    for (int d = 1; d < bankSize; ++d)
        sum += std::pow(tally.lastGap[d] - expected, 2) / expected;
    return sum;
}

QList<qint16> questionsOfARun(zorvik1::Form1 &form)
{
    QList<qint16> asked { form.current() };
    for (int step = 2; step <= askCount; ++step) {
        quiztest::next(form);
        asked << form.current();
    }
    return asked;
}

QList<float> firstValues(RandomGenerator &random)
{
    QList<float> values;
    for (int i = 0; i < 8; ++i)
        values << random.next();
    return values;
}

} // namespace

class TestRandomGenerator : public QObject
{
    Q_OBJECT

public:
    enum class Source { Seeded, SkewedLow, DriftingToTheNeighbour };
    Q_ENUM(Source)
    enum class Failing { None, Asked, Stepped }; // the bound that the draw must fail
    Q_ENUM(Failing)

private slots:
    void drawsTheQuestionOfItsShare_data();
    void drawsTheQuestionOfItsShare();
    void staysBelowOne();
    void asksEveryQuestionEquallyOften_data();
    void asksEveryQuestionEquallyOften();
    void differentClockReadingsAskDifferently();
};

void TestRandomGenerator::drawsTheQuestionOfItsShare_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("question");

    const float belowOne = std::nextafter(1.0f, 0.0f);
    QTest::newRow("r = 0 gives question 1") << 22 << 0.0f << 1;
    QTest::newRow("the last r below 1/22 gives question 1") << 22 << 0x1.745d16p-5f << 1;
    QTest::newRow("the first r from 1/22 on gives question 2") << 22 << 0x1.745d18p-5f << 2;
    QTest::newRow("the last r below 1/2 gives question 11") << 22 << 0x1.fffffep-2f << 11;
    QTest::newRow("r = 1/2 gives question 12") << 22 << 0.5f << 12;
    // 22 × r is just below 21, though in single precision it rounds up to 21.
    QTest::newRow("the last r below 21/22 gives question 21") << 22 << 0x1.e8ba2ep-1f << 21;
    QTest::newRow("the first r from 21/22 on gives question 22") << 22 << 0x1.e8ba30p-1f << 22;
    QTest::newRow("the largest r below 1 gives question 22, not 23") << 22 << belowOne << 22;
    QTest::newRow("bank of 30, r = 0 gives question 1") << 30 << 0.0f << 1;
    QTest::newRow("bank of 30, the largest r below 1 gives question 30") << 30 << belowOne << 30;
}

void TestRandomGenerator::drawsTheQuestionOfItsShare()
{
    QFETCH(int, bank);
    QFETCH(float, r);
    QFETCH(int, question);

    QCOMPARE(drawQuestion(qint16(bank), r), question);
}

void TestRandomGenerator::staysBelowOne()
{
    QCOMPARE(RandomGenerator::toUnit(0), 0.0f);
    QCOMPARE(RandomGenerator::toUnit(std::numeric_limits<quint32>::max()),
            std::nextafter(1.0f, 0.0f));

    RandomGenerator random = RandomGenerator::fromSeed(20240611);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 1'000'000; ++i) {
        const float r = random.next();
        QVERIFY2(r >= 0.0f && r < 1.0f, qPrintable(QString::number(double(r), 'g', 9)));
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // A million draws reach within 10^-5 of both ends.
    QVERIFY(lowest < 1e-5f);
    QVERIFY(highest > 1.0f - 1e-5f);
}

void TestRandomGenerator::asksEveryQuestionEquallyOften_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<Failing>("failing");

    QTest::newRow("seeded generator") << Source::Seeded << Failing::None;
    // r^1.05: question 1 comes up about 15 % more often than its share.
    QTest::newRow("source skewed towards low questions") << Source::SkewedLow << Failing::Asked;
    // Every question as likely as any other, but one draw in ten lands on the
    // question after the one drawn before.
    QTest::newRow("source drifting to the next question")
            << Source::DriftingToTheNeighbour << Failing::Stepped;
}

void TestRandomGenerator::asksEveryQuestionEquallyOften()
{
    QFETCH(Source, source);
    QFETCH(Failing, failing);

    auto seeded = std::make_shared<RandomGenerator>(RandomGenerator::fromSeed(7));
    RandomGenerator random = *seeded;
    if (source == Source::SkewedLow) {
        random = RandomGenerator::fromSource(
                [seeded]() { return std::pow(seeded->next(), 1.05f); });
    } else if (source == Source::DriftingToTheNeighbour) {
        auto last = std::make_shared<float>(0.0f);
        random = RandomGenerator::fromSource([seeded, last]() {
            float r = seeded->next() < 0.1f ? *last + 1.0f / bankSize : seeded->next();
            if (r >= 1.0f)
                r -= 1.0f;
            return *last = r;
        });
    }

    const Tally tally = tallyRuns(random);
    const double asked = askedStatistic(tally);
    const double stepped = gapStatistic(tally);
    const QByteArray both = QStringLiteral("asked %1 (bound %2), stepped %3 (bound %4)")
                                    .arg(asked)
                                    .arg(chiSquare21)
                                    .arg(stepped)
                                    .arg(chiSquare20)
                                    .toUtf8();
    switch (failing) {
    case Failing::None:
        QVERIFY2(asked < chiSquare21 && stepped < chiSquare20, both.constData());
        break;
    case Failing::Asked:
        QVERIFY2(asked > chiSquare21, both.constData());
        break;
    case Failing::Stepped:
        QVERIFY2(stepped > chiSquare20, both.constData());
        break;
    }
}

void TestRandomGenerator::differentClockReadingsAskDifferently()
{
    // Two starts one nanosecond apart (nanoseconds since the epoch).
    const quint64 reading = 1'718'000'000'123'456'789ULL;
    zorvik1::Form1 first(RandomGenerator::fromSeed(reading));
    zorvik1::Form1 second(RandomGenerator::fromSeed(reading + 1));
    QVERIFY(quiztest::show(first));
    QVERIFY(quiztest::show(second));
    QVERIFY(questionsOfARun(first) != questionsOfARun(second));

    RandomGenerator one;
    RandomGenerator other;
    one.seed();
    other.seed();
    QVERIFY(firstValues(one) != firstValues(other));
}

QTEST_MAIN(TestRandomGenerator)
#include "tst_randomgenerator.moc"

#include <QTest>

// Placeholder until the tests of this part are written.
class Test_zorvik1 : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() { QSKIP("not written yet"); }
};

QTEST_MAIN(Test_zorvik1)
#include "tst_zorvik1.moc"

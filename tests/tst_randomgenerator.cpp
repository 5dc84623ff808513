#include <QTest>

// Placeholder until the tests of this part are written.
class Test_randomgenerator : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() { QSKIP("not written yet"); }
};

QTEST_MAIN(Test_randomgenerator)
#include "tst_randomgenerator.moc"

#include <QTest>

// Placeholder until the tests of this part are written.
class Test_countreader : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() { QSKIP("not written yet"); }
};

QTEST_MAIN(Test_countreader)
#include "tst_countreader.moc"

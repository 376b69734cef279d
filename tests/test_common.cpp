#include "SizeUnits.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

class TestCommon : public QObject
{
    Q_OBJECT
private slots:
    void sizeToKB_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<qint64>("kb");
        QTest::newRow("empty") << quint64(0) << qint64(0);
        QTest::newRow("one byte") << quint64(1) << qint64(1);
        QTest::newRow("exactly 1 KB") << quint64(1024) << qint64(1);
        QTest::newRow("one byte over") << quint64(1025) << qint64(2);
        QTest::newRow("over 4 GB") << quint64(5) * 1024 * 1024 * 1024 << qint64(5) * 1024 * 1024;
    }
    void sizeToKB()
    {
        QFETCH(quint64, bytes);
        QFETCH(qint64, kb);
        QCOMPARE(kx::sizeToKB(bytes), kb);
    }
};

KX_TEST_MAIN(TestCommon)
#include "test_common.moc"

// The opt-in heartbeat that lets the monkey test see a frozen event loop.
#include "app/heartbeat.h"
#include "support/test_registry.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Calls installHeartbeat twice in one process, first with BASTELLI_HEARTBEAT unset and then set,
// so the second call starts from a qApp with no timer left by the first.
class TestHeartbeat : public QObject
{
    Q_OBJECT
private slots:
    void beats_only_when_asked()
    {
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("battito"));
        qunsetenv("BASTELLI_HEARTBEAT");
        installHeartbeat();
        QVERIFY(!QFile::exists(file));
        QVERIFY(qApp->findChildren<QTimer*>().isEmpty());

        qputenv("BASTELLI_HEARTBEAT", file.toLocal8Bit());
        const qint64 prima = QDateTime::currentMSecsSinceEpoch();
        installHeartbeat();
        QFile letto(file);
        QVERIFY(letto.open(QIODevice::ReadOnly));
        // toLongLong gives 0 for an empty or non-numeric file, which fails the range check below,
        // so the first beat must be written at install time and not by the timer.
        const qint64 battito = letto.readAll().toLongLong();
        QVERIFY(battito >= prima && battito <= QDateTime::currentMSecsSinceEpoch());
        // The next beats come from the event loop, every HEARTBEAT_MS.
        const auto timer = qApp->findChildren<QTimer*>();
        QCOMPARE(timer.size(), 1);
        QCOMPARE(timer.front()->interval(), HEARTBEAT_MS);
        QVERIFY(timer.front()->isActive());
        // Cleared so later tests in the same run start without a heartbeat.
        qunsetenv("BASTELLI_HEARTBEAT");
    }
};

BASTELLI_TEST(TestHeartbeat)
#include "test_heartbeat.moc"

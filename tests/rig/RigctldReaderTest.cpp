/*
 * Tests the rigctld reader against a real rigctld process that the test object owns in server_ and
 * starts once in initTestCase. Each test tunes that server to a frequency and mode, reads it
 * through a RigctldReader, and compares the reading and the error text. Tests that need a dead or
 * restarted server build their own RigctldServer, so the shared one stays up for the rest. The
 * Hamlib check depends on slot order: it must run before any other read in the process.
 */
#include "RigctldReaderTest.h"

#include "rig/RigctldReader.h"

#include <QFile>
#include <QTest>

namespace {

// Builds the host:port text that the reader's error is expected to quote, so the tests check the
// whole address and not just the port.
QString address(const QString &host, int port)
{
    return QStringLiteral("%1:%2").arg(host).arg(port);
}

bool hamlibMapped()
{
    // Looks for the Hamlib shared library in the process's own memory map; reading /proc/self/maps
    // ties this check to Linux, and a failed open counts as not loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libhamlib.so");
}

} // namespace

void RigctldReaderTest::initTestCase()
{
    // A missing rigctld binary skips the whole class, but a server that is installed and fails to
    // start is a failure that carries the server's own error text.
    if (!RigctldServer::isInstalled())
        QSKIP("rigctld is not installed (Debian package libhamlib-utils): run scripts/install-deps test");
    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
}

// Runs before any other read of this program's: a program that never reads its radio
// never carries Hamlib.
void RigctldReaderTest::hamlibIsLoadedAtTheFirstRead()
{
    // The library must still be unmapped after the reader is constructed, so only read() may pull
    // Hamlib in.
    QVERIFY(!hamlibMapped());
    RigctldReader reader(server_.host(), server_.port());
    QVERIFY(!hamlibMapped());
    QString error;
    QVERIFY2(reader.read(&error).has_value(), qPrintable(error));
    QVERIFY(hamlibMapped());
}

void RigctldReaderTest::readsWhatTheRadioIsTunedTo_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<QString>("hamlibMode");
    QTest::addColumn<QString>("mode");

    QTest::newRow("20m USB") << qint64(14'250'000) << "USB" << "USB";
    QTest::newRow("80m LSB") << qint64(3'940'000) << "LSB" << "LSB";
    QTest::newRow("2m FM") << qint64(146'520'000) << "FM" << "FM";
    QTest::newRow("30m CW, a single Hz") << qint64(10'110'001) << "CW" << "CW";
    // Hamlib's PKTUSB comes back as PKT, so the reader maps modes and does not pass Hamlib's names
    // through unchanged.
    QTest::newRow("40m data") << qint64(7'074'000) << "PKTUSB" << "PKT";
    QTest::newRow("23cm, beyond 32 bits") << qint64(1'296'200'000) << "USB" << "USB";
}

void RigctldReaderTest::readsWhatTheRadioIsTunedTo()
{
    QFETCH(qint64, hz);
    QFETCH(QString, hamlibMode);
    QFETCH(QString, mode);
    QVERIFY2(server_.tune(hz, hamlibMode), qPrintable(server_.errorString()));

    // The error is pre-filled so the last compare proves that a successful read clears it rather
    // than leaving it as it was.
    QString error = QStringLiteral("left from before");
    const std::optional<RadioReading> reading = RigctldReader(server_.host(), server_.port()).read(&error);
    QVERIFY2(reading.has_value(), qPrintable(error));
    QCOMPARE(*reading, (RadioReading{hz, mode, true}));
    QCOMPARE(error, QString());
}

void RigctldReaderTest::silentPortIsNamedInTheError()
{
    RigctldServer nobody;
    const int port = nobody.port();   // free, and nothing started on it

    QString error;
    QCOMPARE(RigctldReader(nobody.host(), port).read(&error), std::nullopt);
    QVERIFY2(error.contains(address(nobody.host(), port)), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("rigctld")), qPrintable(error));
}

void RigctldReaderTest::rigctldKilledAndStartedAgain()
{
    RigctldServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY2(server.tune(3'940'000, QStringLiteral("LSB")), qPrintable(server.errorString()));
    // One reader is kept across the stop and the restart, so the last read shows that it reaches
    // the new process after a failed read and does not stay tied to the dead connection.
    RigctldReader reader(server.host(), server.port());
    QString error;
    QCOMPARE(reader.read(&error), (RadioReading{3'940'000, QStringLiteral("LSB"), true}));

    server.stop();
    QCOMPARE(reader.read(&error), std::nullopt);
    QVERIFY2(error.contains(address(server.host(), server.port())), qPrintable(error));

    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY2(server.tune(7'200'000, QStringLiteral("AM")), qPrintable(server.errorString()));
    QCOMPARE(reader.read(&error), (RadioReading{7'200'000, QStringLiteral("AM"), true}));
}

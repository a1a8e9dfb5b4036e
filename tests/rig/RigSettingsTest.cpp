/*
 * Checks RigSettings::read against settings files written byte for byte into a TestHome, and
 * checks write against what read and the raw file give back. describe turns a RigSettings into one
 * line, so each row can state its expected result as text. When a stored field is bad, read names
 * it as the problem and keeps the fields that were fine.
 */
#include "RigSettingsTest.h"

#include "TestHome.h"
#include "rig/RigSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Settings in one line, so a table can say what it expects.
QString describe(const RigSettings &settings)
{
    return QStringLiteral("%1 Hz, mode %2, %3 %4:%5")
        .arg(settings.frequencyHz)
        .arg(settings.mode.isEmpty() ? QStringLiteral("-") : settings.mode)
        .arg(settings.fromRadio ? QStringLiteral("from radio") : QStringLiteral("by hand"), settings.host)
        .arg(settings.port);
}

RigSettings settings(qint64 hz, const QString &mode, bool fromRadio, const QString &host, int port)
{
    RigSettings made;
    made.frequencyHz = hz;
    made.mode = mode;
    made.fromRadio = fromRadio;
    made.host = host;
    made.port = port;
    return made;
}

// Creates the file's folder if needed and replaces any earlier content.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile stored(path);
    QVERIFY(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stored.write(bytes);
}

QByteArray bytesOf(const QString &path)
{
    QFile stored(path);
    // Gives empty bytes when the file cannot be opened.
    return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
}

} // namespace

void RigSettingsTest::storedValuesGiveSettings_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("problemNames");

    // With nothing stored, the defaults are 0 Hz, no mode, by hand, localhost:4532.
    QTest::newRow("nothing stored") << QByteArray() << "0 Hz, mode -, by hand localhost:4532" << QString();
    QTest::newRow("all stored") << QByteArray("Frequency=3940000\nMode=LSB\nFromRadio=True\nHost=shack-pc\nPort=4533\n")
                                << "3940000 Hz, mode LSB, from radio shack-pc:4533" << QString();
    // Keys match in any case, and the mode is read in capitals.
    QTest::newRow("keys in other case, mode in small letters")
        << QByteArray("frequency=146520000\nmode=fm\nfromradio=true\n") << "146520000 Hz, mode FM, from radio localhost:4532"
        << QString();
    // The frequency may be stored as typed text: "3.940 MHz" becomes 3,940,000 Hz.
    QTest::newRow("frequency typed into the file") << QByteArray("Frequency=3.940 MHz\n") << "3940000 Hz, mode -, by hand localhost:4532"
                                                   << QString();
    // "yes" is not read as a truth, so FromRadio stays off and no problem is reported.
    QTest::newRow("FromRadio not a truth") << QByteArray("FromRadio=yes\n") << "0 Hz, mode -, by hand localhost:4532" << QString();
    // An empty host falls back to localhost.
    QTest::newRow("empty host") << QByteArray("Host=\nFromRadio=True\n") << "0 Hz, mode -, from radio localhost:4532" << QString();
    QTest::newRow("bad frequency, the rest kept") << QByteArray("Frequency=3.940.5\nMode=SSB\nPort=4600\n")
                                                  << "0 Hz, mode SSB, by hand localhost:4600" << "frequency";
    QTest::newRow("port not a number") << QByteArray("Frequency=3940000\nPort=rig\n") << "3940000 Hz, mode -, by hand localhost:4532"
                                       << "port";
    // Ports outside 1 to 65535 are named as the problem, and the default 4532 is kept.
    QTest::newRow("port zero") << QByteArray("Port=0\n") << "0 Hz, mode -, by hand localhost:4532" << "port";
    QTest::newRow("port too big") << QByteArray("Port=65536\n") << "0 Hz, mode -, by hand localhost:4532" << "port";
}

void RigSettingsTest::storedValuesGiveSettings()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    QFETCH(QString, problemNames);
    TestHome home;
    if (!stored.isEmpty())
        writeBytes(home.settings.filePath(), "[Other]\nPort=1\nFrequency=7000000\n[Radio]\n" + stored);

    // Preset, so an empty expected problem proves that read clears it.
    QString problem = QStringLiteral("left from before");
    QCOMPARE(describe(RigSettings::read(home.settings, &problem)), expected);
    if (problemNames.isEmpty())
        QCOMPARE(problem, QString());
    else
        QVERIFY2(problem.contains(problemNames), qPrintable(problem));
}

void RigSettingsTest::writtenSettingsReadBack_data()
{
    QTest::addColumn<RigSettings>("written");
    QTest::addColumn<QByteArray>("storedFrequency");

    QTest::newRow("by hand") << settings(3'940'000, "LSB", false, "localhost", 4532) << QByteArray("Frequency=3940000\n");
    QTest::newRow("from radio elsewhere") << settings(146'520'000, "FM", true, "shack-pc", 4600) << QByteArray("Frequency=146520000\n");
    // A frequency of 0 is stored as an empty value.
    QTest::newRow("nothing known") << settings(0, "", true, "localhost", 4532) << QByteArray("Frequency=\n");
}

void RigSettingsTest::writtenSettingsReadBack()
{
    QFETCH(RigSettings, written);
    QFETCH(QByteArray, storedFrequency);
    TestHome home;
    written.write(home.settings);

    QString problem;
    QCOMPARE(describe(RigSettings::read(home.settings, &problem)), describe(written));
    QCOMPARE(problem, QString());
    const QByteArray file = bytesOf(home.settings.filePath());
    // The raw file must hold the [Radio] group and the frequency line in Hz.
    QVERIFY2(file.contains("[Radio]\n") && file.contains(storedFrequency), file.constData());
}

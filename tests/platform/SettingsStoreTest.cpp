/*
 * Tests SettingsStore, an INI file of sections and keys under the test home, together with
 * SettingValue's number parsing. Section and key names match without regard to case, and each name
 * keeps a single entry in the file. A Batch holds writes until the outermost batch ends and then
 * writes the file once. A store made with Writes::HeldInMemory never touches the file. A write
 * that fails is reported through the handler once per lone write or per batch, and reads of
 * anything absent give empty text.
 */
#include "SettingsStoreTest.h"

#include "FileWriteCounter.h"
#include "PipeWatchdog.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <optional>

void SettingsStoreTest::livesInTheUsersConfigFolder()
{
    TestHome home;
    // The file lies under the test home's .config folder.
    QCOMPARE(home.settings.filePath(), home.path() + QStringLiteral("/.config/DORVA/DORVA.ini"));
    home.settings.writeSetting(QStringLiteral("Settings"), QStringLiteral("User Name"), QStringLiteral("JOE"));
    // The first write creates the file.
    QVERIFY(QFile::exists(home.settings.filePath()));
}

void SettingsStoreTest::namesMatchWithoutRegardToCase()
{
    TestHome home;
    SettingsStore &store = home.settings;
    store.writeSetting(QStringLiteral("Form"), QStringLiteral("FGCOLOR"), QStringLiteral("255"));
    QCOMPARE(store.readSetting(QStringLiteral("Form"), QStringLiteral("FGColor")), QStringLiteral("255"));
    QCOMPARE(store.readSetting(QStringLiteral("FORM"), QStringLiteral("fgcolor")), QStringLiteral("255"));

    // A write under another spelling replaces the same entry instead of adding one.
    store.writeSetting(QStringLiteral("form"), QStringLiteral("FGColor"), QStringLiteral("16777215"));
    QCOMPARE(store.readSetting(QStringLiteral("Form"), QStringLiteral("FGCOLOR")), QStringLiteral("16777215"));

    // One entry in the file for the one name.
    QFile file(store.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString ini = QString::fromUtf8(file.readAll());
    // Counting without regard to case proves that the file holds one key and one section, whatever
    // spellings were used.
    QCOMPARE(ini.count(QStringLiteral("fgcolor"), Qt::CaseInsensitive), 1);
    QCOMPARE(ini.count(QStringLiteral("[form]"), Qt::CaseInsensitive), 1);

    // Removal matches names in the same case-blind way.
    store.removeSetting(QStringLiteral("FORM"), QStringLiteral("fgCOLOR"));
    QCOMPARE(store.readSetting(QStringLiteral("Form"), QStringLiteral("FGColor")), QString());
}

void SettingsStoreTest::aNameSpeltTwiceInTheFileIsFoundOnce()
{
    // Edited by hand: one section under two spellings, one key under two spellings.
    TestHome home;
    // The folder is made by hand because the file is written here before the store writes
    // anything.
    QDir().mkpath(QFileInfo(home.settings.filePath()).absolutePath());
    {
        QFile file(home.settings.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Form]\nFGColor=2\nBGColor=3\n[FORM]\nFGCOLOR=1\nFGColor=4\n");
    }
    SettingsStore &store = home.settings;
    // The first spelling in sorted order stands for the name, the other is passed over.
    QCOMPARE(store.readSetting(QStringLiteral("form"), QStringLiteral("fgcolor")), QStringLiteral("1"));
    // BGColor exists only under the passed-over section Form, so it reads as empty.
    QCOMPARE(store.readSetting(QStringLiteral("Form"), QStringLiteral("BGColor")), QString());
    // A write replaces what was read, and a new key joins the section that stands.
    {
        const SettingsStore::Batch batch(store);
        store.writeSetting(QStringLiteral("Form"), QStringLiteral("FGColor"), QStringLiteral("9"));
        store.writeSetting(QStringLiteral("form"), QStringLiteral("Size"), QStringLiteral("12"));
        QCOMPARE(store.readSetting(QStringLiteral("FORM"), QStringLiteral("FGCOLOR")), QStringLiteral("9"));
    }
    QSettings ini(store.filePath(), QSettings::IniFormat);
    // The write went to FORM/FGCOLOR and the new key joined FORM, while the passed-over entries 2
    // and 4 stay in the file untouched.
    QCOMPARE(ini.value(QStringLiteral("FORM/FGCOLOR")).toString(), QStringLiteral("9"));
    QCOMPARE(ini.value(QStringLiteral("FORM/Size")).toString(), QStringLiteral("12"));
    QCOMPARE(ini.value(QStringLiteral("Form/FGColor")).toString(), QStringLiteral("2"));
    QCOMPARE(ini.value(QStringLiteral("FORM/FGColor")).toString(), QStringLiteral("4"));
}

void SettingsStoreTest::writesHeldInMemoryLeaveTheFile()
{
    TestHome home;
    home.settings.writeSetting(QStringLiteral("Report"), QStringLiteral("Sessions"), QStringLiteral("3"));
    home.settings.writeSetting(QStringLiteral("Report"), QStringLiteral("Traffic"), QStringLiteral("7"));
    // The file's bytes are taken before the trial, to prove later that nothing changed.
    const QByteArray before = [&] {
        QFile file(home.settings.filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!before.isEmpty());

    // A second store on the same file that keeps every write in memory; it never writes, so the
    // failure handler must never be called.
    SettingsStore trial(home.settings.filePath(), SettingsStore::Writes::HeldInMemory);
    int told = 0;
    trial.setWriteFailureHandler([&told] { ++told; });
    {
        const SettingsStore::Batch batch(trial);
        trial.writeSetting(QStringLiteral("report"), QStringLiteral("SESSIONS"), QStringLiteral("4"));
        trial.removeSetting(QStringLiteral("Report"), QStringLiteral("Traffic"));
        trial.writeSetting(QStringLiteral("Settings"), QStringLiteral("Top"), QStringLiteral("120"));
        // Inside a batch, reads already see the held write.
        QCOMPARE(trial.readSetting(QStringLiteral("Report"), QStringLiteral("Sessions")), QStringLiteral("4"));
    }
    // Read back after the batch and in the next, never in the file.
    trial.writeSetting(QStringLiteral("Settings"), QStringLiteral("Left"), QStringLiteral("30"));
    {
        const SettingsStore::Batch batch(trial);
        QCOMPARE(trial.readSetting(QStringLiteral("Report"), QStringLiteral("Sessions")), QStringLiteral("4"));
        QCOMPARE(trial.readSetting(QStringLiteral("Report"), QStringLiteral("Traffic")), QString());
        QCOMPARE(trial.readSetting(QStringLiteral("SETTINGS"), QStringLiteral("top")), QStringLiteral("120"));
    }
    QCOMPARE(trial.readSetting(QStringLiteral("Settings"), QStringLiteral("Left")), QStringLiteral("30"));
    QFile file(home.settings.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is byte for byte as it was before the trial store ran.
    QCOMPARE(file.readAll(), before);
    QCOMPARE(told, 0);
}

void SettingsStoreTest::missingReadsEmptyAndRemoveIgnoresMissing()
{
    TestHome home;
    QCOMPARE(home.settings.readSetting(QStringLiteral("Report"), QStringLiteral("Sessions")), QString());
    // Removing from a section that does not exist is silent and changes nothing.
    home.settings.removeSetting(QStringLiteral("Nowhere"), QStringLiteral("Nothing"));
    home.settings.writeSetting(QStringLiteral("Report"), QStringLiteral("Sessions"), QStringLiteral("3"));
    // Removing a missing key leaves the section's other keys in place.
    home.settings.removeSetting(QStringLiteral("Report"), QStringLiteral("Nothing"));
    QCOMPARE(home.settings.readSetting(QStringLiteral("Report"), QStringLiteral("Sessions")), QStringLiteral("3"));
}

void SettingsStoreTest::textKeepsCommasAndSpaces()
{
    TestHome home;
    // Leading spaces, a comma, an equals sign, a semicolon and quotes are all characters that INI
    // syntax treats specially, and they must come back exactly.
    const QString entry = QStringLiteral(" SMITH, JOHN  K5ABC = ; \"x\"");
    home.settings.writeSetting(QStringLiteral("NewMember"), QStringLiteral("0"), entry);
    home.settings.writeSetting(QStringLiteral("Settings"), QStringLiteral("User Name"), QStringLiteral("JOE"));
    QCOMPARE(home.settings.readSetting(QStringLiteral("NewMember"), QStringLiteral("0")), entry);
    // Writing the awkward value must not disturb reads of other sections.
    QCOMPARE(home.settings.readSetting(QStringLiteral("settings"), QStringLiteral("user name")), QStringLiteral("JOE"));
}

void SettingsStoreTest::unwritableStoreIsSkipped()
{
    TestHome home;
    // A folder in place of the file: reads give empty text, writes change nothing.
    QDir().mkpath(home.settings.filePath());
    home.settings.writeSetting(QStringLiteral("Report"), QStringLiteral("Sessions"), QStringLiteral("3"));
    // The write cannot land, so the read gives empty text rather than 3.
    QCOMPARE(home.settings.readSetting(QStringLiteral("Report"), QStringLiteral("Sessions")), QString());
}

// Each row is text and the number read from its start: whitespace is skipped, then a sign, digits,
// a point and an exponent are taken; for example, "-1.5E+2pt" gives -150 and "7e-x" stops at 7
// because the exponent has no digits; text with no number gives 0.
void SettingsStoreTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("plain") << "12" << 12.0;
    QTest::newRow("size") << "9.75" << 9.75;
    QTest::newRow("trailing text") << "12abc" << 12.0;
    QTest::newRow("no number") << "abc12" << 0.0;
    QTest::newRow("negative colour") << "-2147483633" << -2147483633.0;
    QTest::newRow("leading spaces") << "  7" << 7.0;
    QTest::newRow("tab and line feed") << "\t\n7" << 7.0;
    QTest::newRow("point first") << "+.5x" << 0.5;
    QTest::newRow("point last") << "5.x" << 5.0;
    QTest::newRow("point alone") << ".e5" << 0.0;
    QTest::newRow("sign alone") << "-x" << 0.0;
    QTest::newRow("exponent") << "-1.5E+2pt" << -150.0;
    QTest::newRow("E without digits") << "7e" << 7.0;
    QTest::newRow("E and sign without digits") << "7e-x" << 7.0;
    QTest::newRow("space inside") << "1 2" << 1.0;
    // Only ASCII digits count as digits.
    QTest::newRow("other digits") << "\u0663" << 0.0;
}

void SettingsStoreTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(SettingValue::leadingNumber(text), number);
}

// The text is read as with leadingNumber and kept only if it lies within least and most, bounds
// included; otherwise the fallback is returned, as when "288.01" gives 10 while "12abc" gives 12.
void SettingsStoreTest::boundedNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("most");
    QTest::addColumn<double>("fallback");
    QTest::addColumn<double>("number");

    // A font size: 1 to 288 points, 10 when out of bounds.
    QTest::newRow("1e10 points") << "1e10" << 1.0 << 288.0 << 10.0 << 10.0;
    QTest::newRow("-5 points") << "-5" << 1.0 << 288.0 << 10.0 << 10.0;
    QTest::newRow("2000000000 points") << "2000000000" << 1.0 << 288.0 << 10.0 << 10.0;
    QTest::newRow("1e9 points") << "1e9" << 1.0 << 288.0 << 10.0 << 10.0;
    // "nan" reads as no number, 0, which is below 1, so the fallback is returned; infinities from
    // "inf" or "1e999" fall outside the bounds in the same way.
    QTest::newRow("nan") << "nan" << 1.0 << 288.0 << 10.0 << 10.0;
    QTest::newRow("inf") << "inf" << 1.0 << 288.0 << 10.0 << 10.0;
    QTest::newRow("empty") << "" << 1.0 << 288.0 << 10.0 << 10.0;
    QTest::newRow("12abc") << "12abc" << 1.0 << 288.0 << 10.0 << 12.0;
    QTest::newRow("fraction kept") << "12.75" << 1.0 << 288.0 << 10.0 << 12.75;
    QTest::newRow("least itself") << "1" << 1.0 << 288.0 << 10.0 << 1.0;
    QTest::newRow("most itself") << "288" << 1.0 << 288.0 << 10.0 << 288.0;
    QTest::newRow("just past most") << "288.01" << 1.0 << 288.0 << 10.0 << 10.0;
    QTest::newRow("overflowing exponent") << "1e999" << 1.0 << 288.0 << 10.0 << 10.0;
    // "1e-999" comes out as 0 or nearly 0, which is below 1, so the fallback is returned.
    QTest::newRow("underflowing exponent") << "1e-999" << 1.0 << 288.0 << 10.0 << 10.0;
    QTest::newRow("sign and spaces") << "  +7" << 1.0 << 288.0 << 10.0 << 7.0;
    // A month's figure: negative figures typed in the report editor stay as typed.
    QTest::newRow("negative figure") << "-5" << -1e15 << 1e15 << 0.0 << -5.0;
    QTest::newRow("figure at the bound") << "1e15" << -1e15 << 1e15 << 0.0 << 1e15;
    // 1e16 is past 1e15, so the fallback 0 is returned.
    QTest::newRow("figure past the bound") << "1e16" << -1e15 << 1e15 << 0.0 << 0.0;
    QTest::newRow("negative overflow") << "-1e999" << -1e15 << 1e15 << 0.0 << 0.0;
}

void SettingsStoreTest::boundedNumber()
{
    QFETCH(QString, text);
    QFETCH(double, least);
    QFETCH(double, most);
    QFETCH(double, fallback);
    QFETCH(double, number);
    QCOMPARE(SettingValue::boundedNumber(text, least, most, fallback), number);
}

void SettingsStoreTest::batchWritesTheFileOnce()
{
    TestHome home;
    SettingsStore &store = home.settings;
    store.writeSetting(QStringLiteral("Form"), QStringLiteral("FGCOLOR"), QStringLiteral("255"));
    store.writeSetting(QStringLiteral("Settings"), QStringLiteral("Top"), QStringLiteral("120"));
    // Counts only the writes made after the two setup writes.
    FileWriteCounter writes(store.filePath());
    {
        const SettingsStore::Batch batch(store);
        // Fifteen writes inside the batch reach the file zero times.
        for (int n = 0; n < 15; ++n)
            store.writeSetting(QStringLiteral("NewMember"), QString::number(n), QStringLiteral(" MEMBER %1").arg(n));
        {
            // Ending a nested batch writes nothing; writes.count() is still 0 after it.
            const SettingsStore::Batch inner(store);
            store.writeSetting(QStringLiteral("form"), QStringLiteral("FGColor"), QStringLiteral("65535"));
            store.removeSetting(QStringLiteral("SETTINGS"), QStringLiteral("top"));
        }
        // Held, yet read back under any spelling.
        QCOMPARE(writes.count(), 0);
        QCOMPARE(store.readSetting(QStringLiteral("FORM"), QStringLiteral("fgcolor")), QStringLiteral("65535"));
        QCOMPARE(store.readSetting(QStringLiteral("Settings"), QStringLiteral("Top")), QString());
    }
    // The outermost batch writes the file exactly once when it ends.
    QCOMPARE(writes.count(), 1);

    // Still one entry per name, and all of it on disk for the next run.
    QFile file(store.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString ini = QString::fromUtf8(file.readAll());
    QCOMPARE(ini.count(QStringLiteral("fgcolor"), Qt::CaseInsensitive), 1);
    // The removed key Top is gone from the file.
    QCOMPARE(ini.count(QStringLiteral("top="), Qt::CaseInsensitive), 0);
    // A fresh store on the same path sees what the batch wrote to disk.
    const SettingsStore nextRun(store.filePath());
    QCOMPARE(nextRun.readSetting(QStringLiteral("NewMember"), QStringLiteral("14")), QStringLiteral(" MEMBER 14"));
    QCOMPARE(nextRun.readSetting(QStringLiteral("Form"), QStringLiteral("FGColor")), QStringLiteral("65535"));

    // A lone write is a batch of its own.
    store.writeSetting(QStringLiteral("Report"), QStringLiteral("Sessions"), QStringLiteral("3"));
    QCOMPARE(writes.count(), 2);
}

void SettingsStoreTest::writeFailures_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("failures");   // after one write, and again after a batch of three

    // failures is 0 where the file can be written and 1 where it cannot.
    QTest::newRow("writable file") << "file" << 0;
    QTest::newRow("damaged but writable file") << "damaged" << 0;
    QTest::newRow("folder in place of the file") << "folder for file" << 1;
    QTest::newRow("file in place of the folder") << "file for folder" << 1;
    QTest::newRow("named pipe in place of the file") << "pipe for file" << 1;
}

void SettingsStoreTest::writeFailures()
{
    QFETCH(QString, layout);
    QFETCH(int, failures);

    TestHome home;
    SettingsStore &store = home.settings;
    const QString folder = QFileInfo(store.filePath()).absolutePath();
    std::optional<PipeWatchdog> pipe;
    if (layout == QLatin1String("damaged")) {
        QDir().mkpath(folder);
        QFile file(store.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is made of malformed lines, yet it can still be written, so no failure is
        // expected.
        file.write("[Report\nSessions\n=\n\x01[[x]\n=5\n\"open\n");
    } else if (layout == QLatin1String("folder for file")) {
        QDir().mkpath(store.filePath());
    } else if (layout == QLatin1String("file for folder")) {
        // The parent is made first, then a plain file is put where the settings folder would be,
        // so that folder cannot be created.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (layout == QLatin1String("pipe for file")) {
        QDir().mkpath(folder);
        // Read or written, a pipe would wait for the other end for good.
        pipe.emplace(store.filePath());
        QVERIFY(pipe->made());
    }

    int told = 0;
    store.setWriteFailureHandler([&told] { ++told; });
    // A lone failing write is reported once.
    store.writeSetting(QStringLiteral("Report"), QStringLiteral("Sessions"), QStringLiteral("3"));
    QCOMPARE(told, failures);
    {
        const SettingsStore::Batch batch(store);
        for (const char *key : {"Sessions", "Checkins", "Traffic"})
            store.writeSetting(QStringLiteral("Report"), QLatin1String(key), QStringLiteral("4"));
    }
    // A batch of three writes adds one report, not three.
    QCOMPARE(told, 2 * failures);
    // Reading, or removing what is not there, writes nothing and so cannot fail.
    {
        const SettingsStore::Batch batch(store);
        store.readSetting(QStringLiteral("Report"), QStringLiteral("Sessions"));
        store.removeSetting(QStringLiteral("Nowhere"), QStringLiteral("Nothing"));
    }
    QCOMPARE(told, 2 * failures);
    // What was written is there for the next run exactly when nothing failed.
    const QString nextRun = SettingsStore(store.filePath()).readSetting(QStringLiteral("Report"), QStringLiteral("Traffic"));
    // For example, with a folder in place of the file, Traffic reads as empty; with a writable
    // file, it reads as 4.
    QCOMPARE(nextRun == QLatin1String("4"), failures == 0);
    // With the pipe layout, the store must have finished without the watchdog having to let go.
    QVERIFY(!pipe || !pipe->hadToLetGo());
}

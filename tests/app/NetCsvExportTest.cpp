/*
 * Tests the CSV export of net stations. One test writes under a file size limit that is too small
 * and expects the old file kept, one critical message and no hidden temporary file left behind;
 * another expects control characters stripped from the chosen file name.
 */
#include "NetCsvExportTest.h"

#include "FileSizeLimit.h"
#include "TestHome.h"
#include "app/NetCsvExport.h"
#include "platform/FileSizeSignal.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, which then fails the byte comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<NetCsvRow> stations(int count)
{
    QList<NetCsvRow> rows;
    // Rows are numbered from 1, and each has a distinct call and name so the bytes differ with the
    // count.
    for (int i = 1; i <= count; ++i)
        rows.append({i, QStringLiteral("K5A%1").arg(i), QStringLiteral("NAME %1").arg(i), QStringLiteral("DALLAS"), {}, true, {}, false});
    return rows;
}

} // namespace

void NetCsvExportTest::failedWriteKeepsTheOldFile()
{
    // The file size signal is ignored, so going over the limit fails the write instead of ending
    // the process.
    FileSizeSignal::ignore();   // as at the program's start
    TestHome home;
    const QString path = home.path() + QStringLiteral("/net.csv");
    const QByteArray old = NetCsv::toBytes(stations(2));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    home.dialogs.files = {path};
    NetCsvExport exporter(home.dialogs, home.clock, home.folders());

    bool written = true;
    {
        // The limit is the old file's size, so forty stations cannot fit; it lasts only for this
        // block.
        const FileSizeLimit limit(old.size());
        written = exporter.run(nullptr, stations(40));
    }

    QVERIFY(!written);
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(home.dialogs.asked.size(), 1);
    QCOMPARE(home.dialogs.asked.first().icon, Dialogs::Icon::Critical);
    QCOMPARE(home.dialogs.asked.first().text,
             QStringLiteral("The stations could not be exported to %1.\n\nCannot write %1: File too large").arg(path));
    // Hidden files beginning ".net.csv" would be left over from the write; there must be none.
    QVERIFY(QDir(home.path()).entryList({QStringLiteral(".net.csv*")}, QDir::Files | QDir::Hidden).isEmpty());
}

void NetCsvExportTest::controlCharactersLeaveTheChosenName()
{
    TestHome home;
    // The name contains \r\n and a tab; expected is "club net.csv", with the controls removed and
    // the ordinary space kept.
    home.dialogs.files = {home.path() + QStringLiteral("/club\r\n net\t.csv")};
    NetCsvExport exporter(home.dialogs, home.clock, home.folders());

    QVERIFY(exporter.run(nullptr, stations(2)));

    QCOMPARE(fileBytes(home.path() + QStringLiteral("/club net.csv")), NetCsv::toBytes(stations(2)));
    // Exactly one CSV file means no second file was made under the raw name.
    QVERIFY(QDir(home.path()).entryList({QStringLiteral("*.csv")}, QDir::Files).size() == 1);
}

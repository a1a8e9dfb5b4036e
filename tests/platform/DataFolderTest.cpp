/*
 * Tests where the shipped data folder is found and how missing shipped files are reported. Every
 * test works in a scratch QTemporaryDir. makeFolders fills each folder with one empty file for
 * every name in shippedFileNames. shippedDataFolder is asked for the executable's folder and must
 * return the data folder's absolute path, even when that folder is absent. missingShippedFiles
 * returns the paths that are missing, and reportMissingShippedFiles shows one box naming them and
 * returns false.
 */
#include "DataFolderTest.h"

#include "FakeDialogs.h"
#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes folders (relative to a scratch root) that hold every shipped file.
void makeFolders(const QString &root, const QStringList &folders)
{
    // A failing QVERIFY here returns from this helper only, but it still marks the calling test as
    // failed.
    for (const QString &folder : folders) {
        QVERIFY(QDir().mkpath(root + QLatin1Char('/') + folder));
        // The files are created empty: only their presence matters to the folder search and the
        // missing-file check.
        for (const QString &name : shippedFileNames()) {
            QFile file(root + QLatin1Char('/') + folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
}

} // namespace

void DataFolderTest::foundFromTheExecutablesFolder_data()
{
    // executableFolder and dataFolders are relative to the scratch root, and the expected folder
    // is relative to the same root.
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<QStringList>("dataFolders");
    QTest::addColumn<QString>("expected");

    QTest::newRow("build tree") << "build" << QStringList{"build/data"} << "build/data";
    // KESTRELO_DATA_FROM_BIN is joined to the bin folder. The returned path must be cleaned, since
    // it is compared against usr/share/kestrelo-net.
    QTest::newRow("installed") << "usr/bin" << QStringList{"usr/bin/" KESTRELO_DATA_FROM_BIN} << "usr/share/kestrelo-net";
    QTest::newRow("installed under another prefix")
        << "home/op/.local/bin" << QStringList{"home/op/.local/bin/" KESTRELO_DATA_FROM_BIN}
        << "home/op/.local/share/kestrelo-net";
    // A damaged install still names the folder its files belong in, for the message.
    QTest::newRow("installed, data folder gone") << "usr/bin" << QStringList() << "usr/share/kestrelo-net";
}

void DataFolderTest::foundFromTheExecutablesFolder()
{
    QFETCH(QString, executableFolder);
    QFETCH(QStringList, dataFolders);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + QLatin1Char('/') + executableFolder));
    makeFolders(root.path(), dataFolders);
    // The comparison is exact, so the result must carry no trailing slash or unresolved ".."
    // parts.
    QCOMPARE(shippedDataFolder(root.path() + QLatin1Char('/') + executableFolder), root.path() + QLatin1Char('/') + expected);
}

void DataFolderTest::buildTreeCarriesEveryShippedFile()
{
    // Uses the real build's executable folder rather than a scratch one, so it checks the files
    // that were actually built.
    const QString folder = shippedDataFolder(QStringLiteral(KESTRELO_EXECUTABLE_DIR));
    QCOMPARE(folder, QDir(QStringLiteral(KESTRELO_EXECUTABLE_DIR "/data")).absolutePath());
    QCOMPARE(missingShippedFiles(folder), QStringList());
    FakeDialogs dialogs;
    // With nothing missing, the report returns true and shows no box.
    QVERIFY(reportMissingShippedFiles(folder, dialogs));
    QVERIFY(dialogs.asked.isEmpty());
}

void DataFolderTest::missingFilesAreNamed_data()
{
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QString>("opening");

    // One missing file takes the singular opening, and two or more take the plural.
    QTest::newRow("one sound") << QStringList{"ding.wav"} << "A file that comes with Kestrelo Net is missing:";
    QTest::newRow("member file and preamble") << QStringList{"DORVA.dat", "TNPreamble.rtf"}
                                              << "Files that come with Kestrelo Net are missing:";
    QTest::newRow("everything") << shippedFileNames() << "Files that come with Kestrelo Net are missing:";
}

void DataFolderTest::missingFilesAreNamed()
{
    QFETCH(QStringList, removed);
    QFETCH(QString, opening);

    QTemporaryDir root;
    makeFolders(root.path(), {QStringLiteral("data")});
    QStringList expected;
    // Paths are collected in the order they are removed. missingShippedFiles must list them in
    // that order, which for the last row is the order of shippedFileNames.
    for (const QString &name : removed) {
        expected.append(root.path() + QStringLiteral("/data/") + name);
        QVERIFY(QFile::remove(expected.last()));
    }
    QCOMPARE(missingShippedFiles(root.path() + QStringLiteral("/data")), expected);

    FakeDialogs dialogs;
    QVERIFY(!reportMissingShippedFiles(root.path() + QStringLiteral("/data"), dialogs));
    QCOMPARE(dialogs.asked.size(), 1);
    const FakeDialogs::Asked &box = dialogs.asked.first();
    QCOMPARE(box.title, Dialogs::programTitle());
    QCOMPARE(box.icon, Dialogs::Icon::Exclamation);
    QCOMPARE(box.buttons, Dialogs::Buttons::Ok);
    QVERIFY(box.text.startsWith(opening));
    // Each missing path must appear in full in the message text.
    for (const QString &path : expected)
        QVERIFY2(box.text.contains(path), qPrintable(path));
}

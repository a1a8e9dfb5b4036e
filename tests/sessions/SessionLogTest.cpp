/*
 * Checks the session-log pieces one layer at a time: naming and caption text from SessionNaming,
 * the exact bytes a SessionLog writes, what readSessionLog makes of good and bad bytes, and
 * SessionLogFile's writing and reading on disk. Data-driven tests pair each _data slot with a test
 * slot that fetches its columns by name, so column names and types must match in both. The file
 * tests use a QTemporaryDir per test, so nothing is shared between tests but the ThreeStations
 * list.
 */
#include "SessionLogTest.h"

#include "sessions/SessionLog.h"
#include "sessions/SessionLogFile.h"
#include "sessions/SessionLogReader.h"
#include "sessions/SessionNaming.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each station line starts with one space, the form the writer emits and the reader rebuilds, so
// one list serves as writer input and as reader output.
const QStringList ThreeStations = {
    QStringLiteral(" K5ABC JOHN DALLAS"),
    QStringLiteral(" W5XYZ MARY AUSTIN"),
    QStringLiteral(" N5AAA BOB WACO"),
};

// A failed open records a test failure but returns only from this helper, so the calling test goes
// on running.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An unreadable or missing file gives an empty array, so a "before" read of a log that was never
// written compares equal to an empty result.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The expected names are two digits each for year, month and day, zero-padded; the year 2000 row
// shows the century dropped to 00.
void SessionLogTest::sessionName_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");

    QTest::newRow("12/11/2026") << QDate(2026, 12, 11) << "261211";
    QTest::newRow("1/5/2026") << QDate(2026, 1, 5) << "260105";
    QTest::newRow("10/3/2026") << QDate(2026, 10, 3) << "261003";
    QTest::newRow("12/1/2026") << QDate(2026, 12, 1) << "261201";
    QTest::newRow("1/12/2000") << QDate(2000, 1, 12) << "000112";
}

void SessionLogTest::sessionName()
{
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QCOMPARE(SessionNaming::sessionName(date), name);
}

// A trailing backslash already counts as a separator and is left alone; anything else gets a
// forward slash, so a bare drive gains one and an empty folder becomes "/".
void SessionLogTest::ensureTrailingSlash_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no slash") << "/home/op/DORVA Net" << "/home/op/DORVA Net/";
    QTest::newRow("slash") << "/home/op/DORVA Net/" << "/home/op/DORVA Net/";
    QTest::newRow("backslash") << "C:\\DORVA Net\\" << "C:\\DORVA Net\\";
    QTest::newRow("drive") << "C:" << "C:/";
    QTest::newRow("empty") << "" << "/";
}

// ensureTrailingSlash changes its argument in place, which is why the fetched value itself is
// compared afterwards.
void SessionLogTest::ensureTrailingSlash()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    SessionNaming::ensureTrailingSlash(folder);
    QCOMPARE(folder, expected);
}

// The log name is appended after " - "; a caption already ending in " - name.txt" has that tail
// replaced rather than a second one added, and dashes inside the caption's own date are not taken
// for that separator.
void SessionLogTest::captionShowingLog_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");

    const QString base = QStringLiteral("Brellin Tuesday Night Net  Net Version 1 B1  12/15/26");
    QTest::newRow("first log") << base << base + " - 261211.txt";
    QTest::newRow("another log") << base + " - 260105.txt" << base + " - 261211.txt";
    QTest::newRow("dashes in the date") << "NET  2026-12-15" << "NET  2026-12-15 - 261211.txt";
}

void SessionLogTest::captionShowingLog()
{
    QFETCH(QString, caption);
    QFETCH(QString, expected);
    QCOMPARE(SessionNaming::captionShowingLog(caption, QStringLiteral("261211.txt")), expected);
}

// The layout is the station count on the first line, the date on the second, then one line per
// station, each ended by CR LF; an empty net is just the first two lines.
void SessionLogTest::writtenBytes_data()
{
    QTest::addColumn<QStringList>("stations");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("three stations, five lines")
        << ThreeStations
        << QByteArray("3\r\n12/11/2026\r\n K5ABC JOHN DALLAS\r\n W5XYZ MARY AUSTIN\r\n N5AAA BOB WACO\r\n");
    QTest::newRow("an empty net") << QStringList() << QByteArray("0\r\n12/11/2026\r\n");
    // É is written as the single Windows-1252 byte 0xC9, not as UTF-8.
    QTest::newRow("Windows-1252 letters")
        << QStringList{QStringLiteral(" K5ABC JOSÉ SAN ANTONIO")} << QByteArray("1\r\n12/11/2026\r\n K5ABC JOS\xC9 SAN ANTONIO\r\n");
    // Trailing characters are written as given: neither the dash nor the trailing space is
    // trimmed.
    QTest::newRow("a QTH ending in a dash is kept")
        << QStringList{QStringLiteral(" K5ABC JOHN FT WORTH-"), QStringLiteral(" W5XYZ MARY ")}
        << QByteArray("2\r\n12/11/2026\r\n K5ABC JOHN FT WORTH-\r\n W5XYZ MARY \r\n");
    // A line break inside a station's text would split it into two lines of the file, so it is
    // written as a space.
    QTest::newRow("a line break in a member's text")
        << QStringList{QStringLiteral(" K5ABC JO\nHN DALLAS")} << QByteArray("1\r\n12/11/2026\r\n K5ABC JO HN DALLAS\r\n");
}

void SessionLogTest::writtenBytes()
{
    QFETCH(QStringList, stations);
    QFETCH(QByteArray, bytes);
    // The date line comes from SessionLog::dateText, so the expected bytes pin down that
    // function's format as well.
    const SessionLog log{SessionLog::dateText(QDate(2026, 12, 11)), stations};
    QCOMPARE(log.toBytes(), bytes);
}

// declaredCount is the number on the first line; unreadLines counts station lines past that
// number. With a count of 1 and three station lines, one station is read and two lines go unread;
// with a count of 5 and two lines, two stations are read, none go unread, and the log is not
// complete.
void SessionLogTest::readsLogs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("stations");
    QTest::addColumn<int>("declaredCount");
    QTest::addColumn<int>("unreadLines");

    QTest::newRow("a written log")
        << QByteArray("3\r\n12/11/2026\r\n K5ABC JOHN DALLAS\r\n W5XYZ MARY AUSTIN\r\n N5AAA BOB WACO\r\n")
        << "12/11/2026" << ThreeStations << 3 << 0;
    QTest::newRow("an empty net") << QByteArray("0\r\n12/11/2026\r\n") << "12/11/2026" << QStringList() << 0 << 0;
    QTest::newRow("count exceeds the lines")
        << QByteArray("5\r\n12/11/2026\r\n K5ABC JOHN DALLAS\r\n W5XYZ MARY AUSTIN\r\n")
        << "12/11/2026" << ThreeStations.mid(0, 2) << 5 << 0;
    QTest::newRow("count short of the lines")
        << QByteArray("1\r\n12/11/2026\r\n K5ABC JOHN DALLAS\r\n W5XYZ MARY AUSTIN\r\n N5AAA BOB WACO\r\n")
        << "12/11/2026" << ThreeStations.mid(0, 1) << 1 << 2;
    QTest::newRow("no break after the last line")
        << QByteArray("1\r\n12/11/2026\r\n K5ABC JOHN DALLAS") << "12/11/2026" << ThreeStations.mid(0, 1) << 1 << 0;
    // CR alone and LF alone both end lines, and a line with no space or several spaces before the
    // call reads back with exactly one.
    QTest::newRow("LF and CR line ends, spaces before the call")
        << QByteArray("2\n12/11/2026\rK5ABC JOHN DALLAS\n    W5XYZ MARY AUSTIN\n")
        << "12/11/2026" << ThreeStations.mid(0, 2) << 2 << 0;
    // Empty and all-space lines are skipped and are not counted as stations or as unread lines.
    QTest::newRow("blank lines name no station")
        << QByteArray("2\r\n12/11/2026\r\n\r\n K5ABC JOHN DALLAS\r\n   \r\n W5XYZ MARY AUSTIN\r\n\r\n")
        << "12/11/2026" << ThreeStations.mid(0, 2) << 2 << 0;
    QTest::newRow("a comma stays in its line")
        << QByteArray("1\r\n12/11/2026\r\n K5ABC JOHN DALLAS, TX\r\n")
        << "12/11/2026" << QStringList{" K5ABC JOHN DALLAS, TX"} << 1 << 0;
    QTest::newRow("Windows-1252 letters")
        << QByteArray("1\r\n12/11/2026\r\n K5ABC JOS\xC9 SAN ANTONIO\r\n")
        << "12/11/2026" << QStringList{QStringLiteral(" K5ABC JOSÉ SAN ANTONIO")} << 1 << 0;
    // Spaces around the count are allowed, and the date line is kept as the text found rather than
    // converted to this desktop's format.
    QTest::newRow("another desktop's date")
        << QByteArray(" 1 \r\n2026-12-11\r\n K5ABC JOHN DALLAS\r\n")
        << "2026-12-11" << ThreeStations.mid(0, 1) << 1 << 0;
}

// complete() must be true exactly when every declared station was read and nothing was left over;
// the last comparison checks that rule for every row.
void SessionLogTest::readsLogs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, date);
    QFETCH(QStringList, stations);
    QFETCH(int, declaredCount);
    QFETCH(int, unreadLines);

    const SessionLogReading reading = readSessionLog(bytes);
    QVERIFY2(reading.ok(), qPrintable(reading.error));
    QCOMPARE(reading.log.date, date);
    QCOMPARE(reading.log.stations, stations);
    QCOMPARE(reading.declaredCount, qint64(declaredCount));
    QCOMPARE(reading.unreadLines, unreadLines);
    QCOMPARE(reading.complete(), declaredCount == stations.size() && unreadLines == 0);
}

// reason is a fragment the error text must contain, not the whole message.
void SessionLogTest::refusesBadLogs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << QByteArray() << "The file is empty.";
    QTest::newRow("only the count") << QByteArray("3\r\n") << "ends after its first line";
    QTest::newRow("only the count, no break") << QByteArray("3") << "ends after its first line";
    QTest::newRow("a letter") << QByteArray("Dear club,\r\nthe net is on Tuesday.\r\n") << "not a number of check-ins";
    QTest::newRow("a negative count") << QByteArray("-3\r\n12/11/2026\r\n") << "not a number of check-ins";
    QTest::newRow("a count too large to be one") << QByteArray("12345678901\r\n12/11/2026\r\n")
                                                 << "not a number of check-ins";
    QTest::newRow("a number, then no date") << QByteArray("42\r\nthe answer\r\n") << "second line is not a date";
    // The line is " K5ABC " (7 characters) plus 5000 letters, so the message reports 5007.
    QTest::newRow("a line of thousands of characters")
        << QByteArray("1\r\n12/11/2026\r\n K5ABC " + QByteArray(5000, 'A') + "\r\n") << "Line 3 is 5007 characters long";
    // A 255-character line with no leading space gains one when listed, making 256, which is why
    // the reported length is one more than the bytes in the file.
    QTest::newRow("a station line too long once listed")
        << QByteArray("1\r\n12/11/2026\r\n" + QByteArray(255, 'A') + "\r\n") << "Line 3 is 256 characters long";
    // The explicit length of 28 keeps the embedded NUL; built from the literal alone, the array
    // would stop at it.
    QTest::newRow("NUL bytes") << QByteArray("3\r\n12/11/2026\r\n K5ABC\0JOHN\r\n", 28) << "Line 3 holds bytes that are not text";
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "holds bytes that are not text";
    // 0x81 has no character in Windows-1252, so the line cannot be decoded.
    QTest::newRow("bytes Windows-1252 leaves undefined")
        << QByteArray("1\r\n12/11/2026\r\n K5ABC \x81\r\n") << "Line 3 holds bytes that are not text";
    // One byte over SessionLog::MaxFileSize is enough to be refused, even though every byte is a
    // line break.
    QTest::newRow("far too long") << QByteArray(SessionLog::MaxFileSize + 1, '\n') << "far too long";
}

// A refused log must also hold no stations, so a caller never acts on part of a bad file.
void SessionLogTest::refusesBadLogs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    const SessionLogReading reading = readSessionLog(bytes);
    QVERIFY(!reading.ok());
    QVERIFY2(reading.error.contains(reason), qPrintable(reading.error));
    QVERIFY(reading.log.stations.isEmpty());
}

// The file is written through SessionLogFile and read back both as raw bytes and through the
// reader, so the two layers must agree.
void SessionLogTest::writeThenReadFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("261211.txt"));
    writeFile(path, QByteArray(4000, 'x'));   // an earlier, longer file is replaced whole

    const SessionLog log{QStringLiteral("12/11/2026"), ThreeStations};
    // An empty string from write means success; any other text is the reason it failed.
    QCOMPARE(SessionLogFile::write(path, log), QString());
    QCOMPARE(fileBytes(path), log.toBytes());

    const SessionLogReading reading = SessionLogFile::read(path);
    QVERIFY(reading.complete());
    QCOMPARE(reading.log.date, log.date);
    QCOMPARE(reading.log.stations, log.stations);
    // Nothing but the log is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"261211.txt"});
}

// A missing path and a folder path are both reported as failures rather than read as empty logs.
void SessionLogTest::unreadableFileSaysWhy()
{
    QTemporaryDir dir;
    QVERIFY(!SessionLogFile::read(dir.filePath(QStringLiteral("missing.txt"))).ok());
    QVERIFY(!SessionLogFile::read(dir.path()).ok());   // a folder chosen as a log
    // A huge file is refused without being read.
    const QString huge = dir.filePath(QStringLiteral("huge.txt"));
    // resize extends the file to 200 × 1024 × 1024 = 209715200 bytes without writing them, the
    // figure the expected message quotes.
    QFile file(huge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(200 * 1024 * 1024));
    file.close();
    // The reason gives the file's real size, not how much was looked at.
    QCOMPARE(SessionLogFile::read(huge).error,
             QStringLiteral("The file is 209715200 bytes long, far too long for a session log."));
}

// The two rows reach a failed write in two ways: a regular file sitting where the folder should
// be, or a real folder without write permission that already holds a log.
void SessionLogTest::failedWriteSaysWhy_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("a folder that is a regular file") << false;
    QTest::newRow("a read-only folder") << true;
}

void SessionLogTest::failedWriteSaysWhy()
{
    QFETCH(bool, readOnlyFolder);
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("Sessions"));
    if (readOnlyFolder) {
        QVERIFY(QDir().mkpath(folder));
        writeFile(folder + QStringLiteral("/261211.txt"), QByteArray("1\r\n12/11/2026\r\n K5ABC JOHN DALLAS\r\n"));
        // Owner read and execute only, so files inside can be read but not created or replaced.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        // Root writes into any folder: only a regular file in the way stops it.
        QFile probe(folder + QStringLiteral("/probe"));
        // If the probe file opens anyway, the user ignores folder permissions; write access is
        // given back before skipping so QTemporaryDir can delete the folder.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("This user can write into read-only folders.");
        }
    } else {
        writeFile(folder, QByteArray("not a folder"));
        // ensureFolder must report text for a path that is a file, the same condition write then
        // meets.
        QVERIFY(!SessionLogFile::ensureFolder(folder + QStringLiteral("/")).isEmpty());
    }

    const QString path = folder + QStringLiteral("/261211.txt");
    const QByteArray before = fileBytes(path);
    const QString reason = SessionLogFile::write(path, SessionLog{QStringLiteral("12/11/2026"), ThreeStations});
    // Permissions are given back before any check, so a failing check does not leave a folder the
    // temporary directory cannot remove.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!reason.isEmpty());
    // The earlier log, if any, is as it was.
    QCOMPARE(fileBytes(path), before);
}

/*
 * Tests WholeFileWriter and PdfFileWriter by giving them a table of system calls in which any one
 * call can be made to fail, a write that takes few bytes and is interrupted, a file-size limit, a
 * folder or pipe where the file should be, and a symbolic link. The counted calls share the
 * globals failingCall, callsMade, injectedError and renamed with failureAtEveryCall, which resets
 * them before each write. Every test then checks the same things: the reason returned, the bytes
 * at the path, and that the folder holds no name but the target.
 */
#include "WholeFileWriterTest.h"

#include "FileSizeLimit.h"
#include "platform/FileSizeSignal.h"
#include "platform/PdfFileWriter.h"
#include "platform/WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// OldBytes and NewBytes differ in both length and content, so contents() can tell the old file,
// the new file and any mix of the two apart.
const QByteArray OldBytes = "3\r\n12/15/2026\r\n K5ABC JOHN DALLAS\r\n";
const QByteArray NewBytes = "4\r\n12/15/2026\r\n K5ABC JOHN DALLAS\r\n W5XYZ MARY ANN AUSTIN\r\n";

// An unreadable or missing file reads as empty, which matches neither OldBytes nor NewBytes, so a
// lost file fails the comparisons.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates, so each round of failureAtEveryCall starts from exactly OldBytes even when the round
// before left NewBytes in place.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every name in the folder, hidden ones included.
QStringList entries(const QString &folder)
{
    // Hidden and system names are listed too, so a temporary file the writer leaves behind shows
    // up in the comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// System calls that count themselves and fail at call number `failingCall` with an error
// of the call's kind; `renamed` tells whether the new file was put in place.
int failingCall = 0;
// Counts each call through the counted table, whether it fails or not; it is set to 0 before each
// write.
int callsMade = 0;
// The errno that was injected, so the test can look for its strerror text in the reason.
int injectedError = 0;
// Set only by a successful countedRename; after it, a failure can only come from a later call, and
// the new file is expected in place.
bool renamed = false;

// Only the call whose count equals failingCall fails. For example, with failingCall 3 the third
// call fails whatever its kind, and the calls after it count past 3 and go through.
bool failsNow(int error)
{
    if (++callsMade != failingCall)
        return false;
    injectedError = error;
    return true;
}

// The failure is decided before the real open, so no descriptor exists to leak.
int countedOpen(const char *path, int flags, mode_t mode)
{
    if (failsNow(EACCES)) {
        errno = EACCES;
        return -1;
    }
    return ::open(path, flags, mode);
}

ssize_t countedWrite(int fd, const void *data, size_t size)
{
    if (failsNow(ENOSPC)) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, size);
}

int countedFchmod(int fd, mode_t mode)
{
    if (failsNow(EPERM)) {
        errno = EPERM;
        return -1;
    }
    return ::fchmod(fd, mode);
}

int countedFsync(int fd)
{
    if (failsNow(EIO)) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

int countedClose(int fd)
{
    // A close that fails has still let the descriptor go, as on Linux.
    const int result = ::close(fd);
    if (failsNow(EDQUOT)) {
        errno = EDQUOT;
        return -1;
    }
    return result;
}

// The rename failure is injected before the real rename, so the old file is still in place when
// this call fails.
int countedRename(const char *from, const char *to)
{
    if (failsNow(EXDEV)) {
        errno = EXDEV;
        return -1;
    }
    const int result = ::rename(from, to);
    renamed = result == 0;
    return result;
}

// Positional initialisation: each function fills the FileSystemCalls member declared at its place.
const FileSystemCalls CountedCalls{countedOpen, countedWrite, countedFchmod, countedFsync, countedClose, countedRename};

// A disk that takes at most three bytes a write and interrupts every other one.
int writesSeen = 0;

// Odd-numbered calls go through and write at most 3 bytes. Even-numbered calls return EINTR
// without writing. The writer has to loop over both short writes and interruptions to finish.
ssize_t grudgingWrite(int fd, const void *data, size_t size)
{
    if (++writesSeen % 2 == 0) {
        errno = EINTR;
        return -1;
    }
    return ::write(fd, data, qMin<size_t>(size, 3));
}

} // namespace

void WholeFileWriterTest::failureAtEveryCall()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("261215.txt"));
    int failures = 0;
    // Raises the failing call by one each round until a write makes fewer calls than failingCall,
    // which means every call succeeded.
    for (failingCall = 1;; ++failingCall) {
        writeFile(path, OldBytes);
        callsMade = 0;
        renamed = false;
        const QString reason = WholeFileWriter::write(path, NewBytes, CountedCalls);
        // The call chosen to fail was never reached, so this round is an unbroken save.
        if (callsMade < failingCall) {
            // Every call went through: this is the whole save.
            QVERIFY(reason.isEmpty());
            QCOMPARE(contents(path), NewBytes);
            break;
        }
        ++failures;
        const QByteArray at = QByteArray::number(failingCall);
        QVERIFY2(reason.contains(path), at + ": " + reason.toUtf8());
        QVERIFY2(reason.contains(QString::fromLocal8Bit(std::strerror(injectedError))), at + ": " + reason.toUtf8());
        // The target is the only name in the folder after any failure, so no temporary file
        // survives.
        QVERIFY2(entries(dir.path()) == QStringList{QStringLiteral("261215.txt")}, at);
        if (!renamed) {
            QVERIFY2(contents(path) == OldBytes, at);
        } else {
            // Past the rename only the folder's sync can fail: the new file is in place,
            // and the save is still told as failed, since a power cut could undo it.
            QVERIFY2(reason.startsWith(QStringLiteral("Cannot write the folder of")), at);
            QVERIFY2(contents(path) == NewBytes, at);
        }
    }
    // The new file's open, its permissions, write, sync and close, the folder's open,
    // the rename, the folder's sync and close.
    QCOMPARE(failures, 9);
}

void WholeFileWriterTest::partAndInterruptedWritesGoOn()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("net.csv"));
    writeFile(path, OldBytes);
    // Starts from the table system() returns and swaps out only write.
    FileSystemCalls grudging = FileSystemCalls::system();
    grudging.write = grudgingWrite;
    writesSeen = 0;

    QCOMPARE(WholeFileWriter::write(path, NewBytes, grudging), QString());

    QCOMPARE(contents(path), NewBytes);
    // NewBytes is 59 bytes, so at 3 bytes a write the data needs 20 accepted writes with refusals
    // between them. The check only asks for 59/3 = 19 calls.
    QVERIFY(writesSeen >= NewBytes.size() / 3);
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("net.csv")});
}

void WholeFileWriterTest::fileSizeLimitFailsTheWrite()
{
    // As at the program's start: past a file-size limit the write fails and is told.
    FileSizeSignal::ignore();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("261215.txt"));
    writeFile(path, OldBytes);
    QString reason;
    {
        // The limit object lives only for the write inside the braces. 10000 bytes is more than
        // the 4096 it allows.
        const FileSizeLimit limit(4096);
        reason = WholeFileWriter::write(path, QByteArray(10000, 'x'));
    }
    QCOMPARE(reason, QStringLiteral("Cannot write %1: File too large").arg(path));
    QCOMPARE(contents(path), OldBytes);
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("261215.txt")});
}

void WholeFileWriterTest::whatIsNoRegularFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("named pipe") << "pipe";
}

void WholeFileWriterTest::whatIsNoRegularFileIsRefused()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("261215.txt"));
    // Puts a folder or a FIFO at the target name, so the path exists but is not a regular file.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    QCOMPARE(WholeFileWriter::write(path, NewBytes),
             QStringLiteral("%1 is not a regular file (a folder, a pipe or a device stands in its place).").arg(path));

    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("261215.txt")});
    // After the refusal the path still holds the folder or pipe, not a file.
    QVERIFY(!QFileInfo(path).isFile());
}

void WholeFileWriterTest::linkFollowedAndPermissionsKept()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("logs")));
    const QString real = dir.filePath(QStringLiteral("logs/261215.txt"));
    const QString link = dir.filePath(QStringLiteral("latest.txt"));
    writeFile(real, OldBytes);
    QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    // The link target is relative, so it resolves from the link's own folder to the real file
    // under logs.
    QVERIFY(QFile::link(QStringLiteral("logs/261215.txt"), link));

    // The write goes through the link. The link must stay a link, the real file must take the new
    // bytes, and its 0640 mode must stay.
    QCOMPARE(WholeFileWriter::write(link, NewBytes), QString());

    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(real), NewBytes);
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(real).constData(), &status), 0);
    // Masking with 07777 keeps only the permission, setuid, setgid and sticky bits and drops the
    // file-type bits.
    QCOMPARE(status.st_mode & 07777, mode_t(0640));
    // The real file's folder holds nothing else either, so no temporary is left there.
    QCOMPARE(entries(dir.filePath(QStringLiteral("logs"))), QStringList{QStringLiteral("261215.txt")});
}

namespace {

void drawPages(QPdfWriter &writer, int pages)
{
    QPainter painter(&writer);
    // The writer starts with a page already open, so newPage is called only before the second and
    // later pages.
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.drawText(QPointF(100, 100), QStringLiteral("SESSIONS CALLED: %1").arg(page));
    }
}

// Every write fails with ENOSPC, as on a full disk.
ssize_t fullDiskWrite(int, const void *, size_t)
{
    errno = ENOSPC;
    return -1;
}

} // namespace

void WholeFileWriterTest::pdfIsDrawnThenWrittenWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    writeFile(path, OldBytes);
    QCOMPARE(PdfFileWriter::write(path, {}, [](QPdfWriter &writer) { drawPages(writer, 2); }), QString());
    // A file that starts with the PDF header shows that the drawn document replaced OldBytes.
    QVERIFY(contents(path).startsWith("%PDF-"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("report.pdf")});
}

void WholeFileWriterTest::pdfFailureKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    // Three ways to fail: the callback draws nothing, every write is refused, or 40 pages are
    // written under a 1024-byte limit.
    QTest::newRow("nothing drawn") << "nothing" << "Nothing could be drawn as a PDF.";
    QTest::newRow("a write refused") << "write" << "No space left on device";
    QTest::newRow("full disk") << "limit" << "File too large";
}

void WholeFileWriterTest::pdfFailureKeepsTheOldFile()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    FileSizeSignal::ignore();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    writeFile(path, OldBytes);
    FileSystemCalls calls = FileSystemCalls::system();
    if (failure == QLatin1String("write"))
        calls.write = fullDiskWrite;
    // Forty pages give the limit row more output than 1024 bytes. The nothing row draws no page at
    // all.
    const int pages = failure == QLatin1String("nothing") ? 0 : 40;
    QString told;
    {
        // RLIM_INFINITY lifts the limit for the two rows that fail some other way.
        const FileSizeLimit limit(failure == QLatin1String("limit") ? 1024 : RLIM_INFINITY);
        told = PdfFileWriter::write(path, {}, [pages](QPdfWriter &writer) {
            // With 0 pages the callback never draws, so no QPainter is begun on the writer.
            if (pages > 0)
                drawPages(writer, pages);
        }, calls);
    }
    // The reason ends with the cause; checking endsWith lets any text come before it.
    QVERIFY2(told.endsWith(reason), qPrintable(told));
    QCOMPARE(contents(path), OldBytes);
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("report.pdf")});
}

/*
 * Tests PreambleFile::read, which fills a QTextDocument from the preamble file and returns a
 * Reading made of an outcome, a notice and a detail. Each case makes a throwaway home with
 * TestHome, writes the file there or leaves it out, reads it into a document, and checks all three
 * parts against the text the document then holds. The table-driven reads case covers whole,
 * damaged, non-RTF, empty, missing and unreadable files. The other cases cover the shipped sample,
 * a picture of many megabytes, and a file that runs past PreambleFile::MaxSize.
 */
#include "PreambleFileTest.h"

#include "TestHome.h"
#include "platform/DataFolder.h"
#include "appearance/PreambleFile.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using Outcome = PreambleFile::Outcome;

namespace {

// Every case uses the same file name inside the test home, so each notice names it the same way.
QString preamblePath(const TestHome &home)
{
    return home.path() + QStringLiteral("/TNPreamble.rtf");
}

// Returns the path even when the file cannot be opened; nothing is then written, and the
// comparisons that follow fail instead.
QString writeFile(const TestHome &home, const QByteArray &bytes)
{
    QFile file(preamblePath(home));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

// Paragraphs come out as "\n", so expected strings can be written on one line.
QString text(const QTextDocument &document)
{
    return document.toPlainText();
}

} // namespace

void PreambleFileTest::reads_data()
{
    QTest::addColumn<QString>("kind"); // "file" holds the bytes; "missing" and "folder" stand in its place
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("notice");

    // Each row gives its notice word for word; an empty notice goes with Outcome::Whole only.
    QTest::newRow("whole") << "file" << QByteArray(R"({\rtf1 Good evening\par})") << Outcome::Whole << "Good evening\n" << "";
    // A missing closing brace still shows everything read before the break, here both paragraphs.
    QTest::newRow("last brace missing") << "file" << QByteArray(R"({\rtf1 Good evening\par Welcome)") << Outcome::Damaged
                                        << "Good evening\nWelcome" << "TNPreamble.rtf is damaged: shown up to the break.";
    QTest::newRow("cut short in a group") << "file" << QByteArray(R"({\rtf1 {\b Good evening)") << Outcome::Damaged
                                          << "Good evening" << "TNPreamble.rtf is damaged: shown up to the break.";
    // The hex of an unfinished picture is dropped, so only the text before the picture is left.
    QTest::newRow("cut short in a picture") << "file" << QByteArray(R"({\rtf1 Good evening{\pict\pngblip 89504e)")
                                            << Outcome::Damaged << "Good evening"
                                            << "TNPreamble.rtf is damaged: shown up to the break.";
    QTest::newRow("plain text") << "file" << QByteArray("Good evening, this is the net.") << Outcome::NotRichText << ""
                                << "TNPreamble.rtf is not Rich Text: nothing to show.";
    // An empty file counts as not Rich Text, not as missing.
    QTest::newRow("empty") << "file" << QByteArray("") << Outcome::NotRichText << ""
                           << "TNPreamble.rtf is not Rich Text: nothing to show.";
    QTest::newRow("missing") << "missing" << QByteArray() << Outcome::Missing << ""
                             << "TNPreamble.rtf is missing: nothing to show.";
    // A folder at the path must be told apart from a file that is not there.
    QTest::newRow("a folder in its place") << "folder" << QByteArray() << Outcome::Unreadable << ""
                                           << "TNPreamble.rtf cannot be read: nothing to show.";
}

void PreambleFileTest::reads()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(Outcome, outcome);
    QFETCH(QString, shown);
    QFETCH(QString, notice);
    TestHome home;
    const QString path = preamblePath(home);
    // "missing" writes nothing, and "folder" makes a directory where the file would be.
    if (kind == QLatin1String("file"))
        writeFile(home, bytes);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    QTextDocument document;
    // The document is filled first, so every row shows that reading replaces the old text, even
    // when nothing is shown afterwards.
    document.setPlainText(QStringLiteral("what was shown before"));

    const PreambleFile::Reading reading = PreambleFile::read(path, document);

    QCOMPARE(reading.outcome, outcome);
    QCOMPARE(text(document), shown);
    QCOMPARE(reading.notice, notice);
    // Where the file is, for the operator who goes to mend it.
    QVERIFY2(reading.detail.contains(QDir::toNativeSeparators(path)), qPrintable(reading.detail));
    // Only the folder row checks the extra wording about the path not being a regular file.
    if (kind == QLatin1String("folder"))
        QVERIFY(reading.detail.contains(QStringLiteral("not a regular file")));
}

void PreambleFileTest::samplePreamble()
{
    QTextDocument document;
    // Reads the sample as it ships, not a copy written by the test.
    const QString path = shippedDataFolder(QStringLiteral(KESTRELO_EXECUTABLE_DIR)) + QStringLiteral("/TNPreamble.rtf");
    const PreambleFile::Reading reading = PreambleFile::read(path, document);
    QCOMPARE(reading.outcome, Outcome::Whole);
    QVERIFY(reading.notice.isEmpty());
    const QString text = document.toPlainText();
    QVERIFY(text.contains(QStringLiteral("Tuesday Night Net")));
    QVERIFY(text.contains(QStringLiteral("Brellin Amateur Radio Association")));
    // With no backslash and no brace in the text, no RTF syntax has come through as words.
    QVERIFY(!text.contains(QLatin1Char('\\')));
    QVERIFY(!text.contains(QLatin1Char('{')));
    QVERIFY(document.blockCount() > 5);

    QTextCursor first(&document);
    // A cursor reports the format of the character before it, so position 1 gives the first
    // character's format.
    first.setPosition(1);
    QCOMPARE(first.charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(first.charFormat().hasProperty(QTextFormat::ForegroundBrush));
    // Only the horizontal bits of the alignment are compared, so a vertical flag cannot make the
    // check fail.
    QCOMPARE(int(document.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
}

// A logo pasted into the preamble is written as hex, megabytes of it: the text around it
// is all shown.
void PreambleFileTest::largePictureIsReadWhole()
{
    TestHome home;
    // 589,824 copies of 16 hex digits make 9 MiB of picture, which is still expected to be read
    // whole.
    const QByteArray picture = QByteArray("0123456789abcdef").repeated(9 * 1024 * 1024 / 16);
    const QString path = writeFile(home, R"({\rtf1 Good evening{\pict\pngblip )" + picture + R"(}\par 73})");
    QTextDocument document;
    const PreambleFile::Reading reading = PreambleFile::read(path, document);
    QCOMPARE(reading.outcome, Outcome::Whole);
    QCOMPARE(reading.notice, QString());
    // The picture leaves no text, and \par puts the line break before 73.
    QCOMPARE(text(document), QStringLiteral("Good evening\n73"));
}

// Past the limit the file is read up to the limit and what it holds up to there is shown;
// the rest of the file (here the end of the picture and the text after it) is not.
void PreambleFileTest::pastTheLimitShowsUpToThere()
{
    TestHome home;
    QFile file(writeFile(home, R"({\rtf1 Good evening{\pict\pngblip )"));
    // The picture's bytes are a hole in the file: it takes no room on the disk.
    QVERIFY(file.resize(PreambleFile::MaxSize));
    // Append writes after the hole, so the end of the picture and "73" lie beyond the first
    // MaxSize bytes.
    QVERIFY(file.open(QIODevice::Append));
    file.write(R"(}\par 73})");
    file.close();

    QTextDocument document;
    const PreambleFile::Reading reading = PreambleFile::read(file.fileName(), document);
    QCOMPARE(reading.outcome, Outcome::TooLarge);
    QCOMPARE(reading.notice, QStringLiteral("TNPreamble.rtf is over 64 MiB: shown up to there."));
    // The read stops inside the picture, so only the text before the picture is left.
    QCOMPARE(text(document), QStringLiteral("Good evening"));
}

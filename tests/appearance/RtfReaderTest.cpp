/*
 * Tests RtfReader::read, which turns RTF bytes into a QTextDocument and returns whether the outer
 * group was closed. Table-driven cases check the text, character style, font, size and colour,
 * paragraph alignment and completeness; each reads into a fresh document and looks at it through
 * rawText and formatAt. Further cases feed in deep nesting, huge numbers, cut-off input and random
 * bytes, each held to TimeBudgetMs. styleRunsCostLinearTime compares the timings of generated
 * documents to catch a cost that grows with the square of a paragraph.
 */
#include "RtfReaderTest.h"

#include "appearance/RtfReader.h"

#include <QColor>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>

namespace {

// Hostile input must finish in about linear time; even the sanitized build stays far below.
constexpr qint64 TimeBudgetMs = 2000;

// The document's text with paragraphs as "\n"; line breaks stay U+2028 and no-break
// spaces U+00A0, so the test sees exactly what was read.
QString rawText(const QTextDocument &document)
{
    return document.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// The format of the character at a position of the document.
QTextCharFormat formatAt(QTextDocument &document, int position)
{
    QTextCursor cursor(&document);
    // charFormat() gives the format of the character before the cursor, hence position + 1.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

QByteArray repeated(const char *text, int count)
{
    return QByteArray(text).repeated(count);
}

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// A word as the reader gives it: a zero-width space after every LongestUnbrokenRun
// characters, where a line may wrap.
QString withPlacesToWrap(const QString &word)
{
    // If LongestUnbrokenRun were 3, "abcdefg" would become "abc", "def" and "g", joined by U+200B.
    QStringList parts;
    for (qsizetype at = 0; at < word.size(); at += RtfReader::LongestUnbrokenRun)
        parts << word.mid(at, RtfReader::LongestUnbrokenRun);
    return parts.join(QChar(0x200B));
}

// `runs` one-letter groups, each with its own size and colour, as a word processor writes
// text styled letter by letter: one unbroken word, or a paragraph after every tenth run.
QByteArray styleRuns(int runs, bool paragraphs)
{
    // Three colours follow an empty auto entry, so \cf1 to \cf3 all exist.
    QByteArray rtf = R"({\rtf1{\colortbl;\red200\green0\blue0;\red0\green0\blue200;\red0\green120\blue0;})";
    for (int run = 0; run < runs; ++run) {
        // Sizes cycle through four values and colours through three, so neighbouring runs always
        // differ; run 5, for example, gets \fs22 and \cf3.
        rtf += "{\\fs" + QByteArray::number(20 + 2 * (run % 4)) + "\\cf" + QByteArray::number(1 + run % 3) + " x}";
        // When paragraphs is set, a paragraph ends after runs 9, 19, 29 and so on.
        if (paragraphs && run % 10 == 9)
            rtf += "\\par ";
    }
    return rtf + "}";
}

// The least of three times, in milliseconds, to read the document and lay it out at a
// panel's width, as showing it does; the least is the one the machine's load spoilt least.
qint64 readAndLayOutMs(const QByteArray &rtf)
{
    // Starts at the largest qint64, so the first round always sets it.
    qint64 least = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        QTextDocument document;
        document.setTextWidth(380);
        RtfReader::read(rtf, document);
        // size() forces the layout, so the layout's cost is timed along with the read.
        document.size();
        least = std::min(least, timer.elapsed());
    }
    return least;
}

} // namespace

void RtfReaderTest::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray(R"({\rtf1\ansi Hello, net})") << "Hello, net";
    // The first space ends the control word; only the second space is text.
    QTest::newRow("one space after a word is its end") << QByteArray(R"({\rtf1 \b bold\b0  normal})") << "bold normal";
    // \line is a line break inside the paragraph (U+2028), while \par starts a new paragraph.
    QTest::newRow("par, line and tab") << QByteArray(R"({\rtf1 one\par two\line three\tab four})")
                                       << fromUtf8("one\ntwo\u2028three\tfour");
    QTest::newRow("trailing par") << QByteArray(R"({\rtf1 one\par})") << "one\n";
    QTest::newRow("sect and page end paragraphs") << QByteArray(R"({\rtf1 a\sect b\page c})") << "a\nb\nc";
    // A backslash before LF or CR LF is a paragraph, while bare line ends are dropped, as the next
    // row shows.
    QTest::newRow("backslash before a line end is a par") << QByteArray("{\\rtf1 a\\\nb\\\r\nc}") << "a\nb\nc";
    QTest::newRow("line ends in the source are no text") << QByteArray("{\\rtf1 a\r\nb\nc}") << "abc";
    QTest::newRow("escaped specials") << QByteArray(R"({\rtf1 \\ \{ \}})") << "\\ { }";
    // \- is an optional hyphen and vanishes; \_ becomes a no-break hyphen.
    QTest::newRow("no-break space and hyphen, optional hyphen")
        << QByteArray(R"({\rtf1 a\~b\_c\-d})") << fromUtf8("a\u00A0b\u2011cd");
    QTest::newRow("typographic words") << QByteArray(R"({\rtf1 \ldblquote hi\rdblquote\emdash ok\endash\bullet\lquote\rquote})")
                                       << fromUtf8("\u201Chi\u201D\u2014ok\u2013\u2022\u2018\u2019");
    // \'hh bytes go through the same code page as raw 8-bit bytes, so \'80 here and byte 0x80 in
    // the next row both give the euro sign.
    QTest::newRow("hex in Windows-1252") << QByteArray(R"({\rtf1 caf\'e9 \'80 \'93q\'94 \'C9})")
                                         << fromUtf8("caf\u00E9 \u20AC \u201Cq\u201D \u00C9");
    // \'zz is dropped but the letters zz remain as text; \'4 has one digit only and is dropped at
    // the brace.
    QTest::newRow("broken hex is dropped") << QByteArray(R"({\rtf1 a\'zzb\'4})") << "azzb";
    QTest::newRow("8-bit bytes in Windows-1252") << QByteArray("{\\rtf1 caf\xe9 \x80}") << fromUtf8("caf\u00E9 \u20AC");
    QTest::newRow("unicode with fallback") << QByteArray(R"({\rtf1 \u8364?5})") << fromUtf8("\u20AC5");
    // Negative values have 65536 added: -10179 gives 0xD83D and -8704 gives 0xDE00, a surrogate
    // pair for U+1F600.
    QTest::newRow("negative unicode pair") << QByteArray(R"({\rtf1 \u-10179?\u-8704?!})") << fromUtf8("\U0001F600!");
    // A high half with no low half after it becomes U+FFFD.
    QTest::newRow("lone surrogate") << QByteArray(R"({\rtf1 \u-10179?x})") << fromUtf8("\uFFFDx");
    QTest::newRow("uc0 has no fallback") << QByteArray(R"({\rtf1\uc0 \u233 x})") << fromUtf8("\u00E9x");
    QTest::newRow("uc2 skips two bytes") << QByteArray(R"({\rtf1\uc2 \u8364 EUx})") << fromUtf8("\u20ACx");
    // \'80 and \tab each count as one of the two units skipped.
    QTest::newRow("uc2 counts hex and words as one") << QByteArray(R"({\rtf1\uc2 \u8364\'80\tab x})") << fromUtf8("\u20ACx");
    QTest::newRow("uc belongs to its group") << QByteArray(R"({\rtf1 {\uc3 \u233 abc}\u233 dx})") << fromUtf8("\u00E9\u00E9x");
    // The group ends after two of the five bytes, so cd lies outside it and is shown.
    QTest::newRow("group end stops the fallback") << QByteArray(R"({\rtf1 {\uc5 \u233 ab}cd})") << fromUtf8("\u00E9cd");
    QTest::newRow("control characters are no text")
        << QByteArray("{\\rtf1\\uc0 a\\u0 \\u7 \\u8233 \\u-560 \x01\x02" "b}") << "ab";
    QTest::newRow("font table") << QByteArray(R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1 Times New Roman;}}text})") << "text";
    QTest::newRow("colour table") << QByteArray(R"({\rtf1{\colortbl;\red255\green0\blue0;}text})") << "text";
    // These destinations are skipped along with everything inside them, the picture's hex
    // included.
    QTest::newRow("stylesheet, info and picture")
        << QByteArray(R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title Secret}{\author Someone}}a{\pict\pngblip 89504e47}b})")
        << "ab";
    // \* marks a destination the reader may skip even when it does not know the word.
    QTest::newRow("ignorable destinations") << QByteArray(R"({\rtf1 a{\*\generator Writer 1.0;}{\*\unknown x{y}z}b})") << "ab";
    QTest::newRow("headers and notes") << QByteArray(R"({\rtf1{\header Page}a{\footnote note}{\object{\objdata 01}}b})") << "ab";
    // Of a field only the result is shown; the instruction is skipped.
    QTest::newRow("field shows its result") << QByteArray(R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})") << "link";
    // After \bin5 and its space, the five bytes {}}\x are skipped as data, braces and all, so they
    // neither open nor close a group.
    QTest::newRow("binary blob in a picture") << QByteArray("{\\rtf1 a{\\pict\\bin5 {}}\\x}b}") << "ab";
    QTest::newRow("binary blob in text") << QByteArray(R"({\rtf1 a\bin3 xyzb})") << "ab";
    // \bin with no number takes no bytes.
    QTest::newRow("binary blob of no length") << QByteArray(R"({\rtf1 a\bin b})") << "ab";
    QTest::newRow("binary bytes inside a fallback") << QByteArray(R"({\rtf1 \u233\bin2 ??x})") << fromUtf8("\u00E9x");
    // Words the reader does not know are dropped, and so is a \' with no hex after it.
    QTest::newRow("unknown words") << QByteArray(R"({\rtf1\ansi\ansicpg1252\deff0\nouicompat\viewkind4 a\sl240\slmult1 b\'})") << "ab";
    const QByteArray x200 = repeated("x", 200);
    // 402 letters with no space need places to wrap; 200 and 200 split by a space need none.
    QTest::newRow("a long word gets places to wrap")
        << "{\\rtf1 " + x200 + x200 + "xy}" << withPlacesToWrap(QString(400, u'x') + "xy");
    QTest::newRow("a space starts the count again") << "{\\rtf1 " + x200 + " " + x200 + "}" << QString(x200 + " " + x200);
    QTest::newRow("so does a paragraph") << "{\\rtf1 " + x200 + "\\par " + x200 + "}" << QString(x200 + "\n" + x200);
    // 199 letters come before the pair, and the place to wrap falls after the pair, never between
    // its halves.
    QTest::newRow("a surrogate pair is never split") << "{\\rtf1 " + repeated("x", 199) + "\\u-10179?\\u-8704?x}"
                                                     << QString(199, u'x') + fromUtf8("\U0001F600\u200Bx");
    // Only text inside the outer group counts.
    QTest::newRow("text after the document") << QByteArray(R"({\rtf1 a}b{c})") << "a";
    QTest::newRow("unclosed group keeps its text") << QByteArray(R"({\rtf1 a{\b b)") << "ab";
    QTest::newRow("leading white space") << QByteArray("\r\n {\\rtf1 a}") << "a";
    QTest::newRow("not RTF") << QByteArray("Hello") << "";
    // The header must come first; only white space may stand before it.
    QTest::newRow("text before the header") << QByteArray(R"(x{\rtf1 a})") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void RtfReaderTest::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QTextDocument document;
    RtfReader::read(rtf, document);
    QCOMPARE(rawText(document), expected);
}

void RtfReaderTest::completeness_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("complete");

    QTest::newRow("whole document") << QByteArray(R"({\rtf1 a{\b b}})") << true;
    // Text after the closing brace does not make the read incomplete.
    QTest::newRow("text after the end") << QByteArray(R"({\rtf1 a}junk)") << true;
    QTest::newRow("unclosed group") << QByteArray(R"({\rtf1 a{\b b})") << false;
    QTest::newRow("header alone") << QByteArray(R"({\rtf)") << false;
    // \bin10 asks for more bytes than are left, so the closing brace is never reached.
    QTest::newRow("binary past the end") << QByteArray(R"({\rtf1 a\bin10 xy})") << false;
    QTest::newRow("not RTF") << QByteArray("{\\rt") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void RtfReaderTest::completeness()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, complete);
    QTextDocument document;
    QCOMPARE(RtfReader::read(rtf, document), complete);
}

void RtfReaderTest::characterStyle_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");

    // Positions follow the letters a to k; \b2 and \i1 count as on, so k at position 10 is bold
    // and italic.
    const QByteArray switches = R"({\rtf1 a\b b\b0 c\i d\i0 e\ul f\ulnone g\uldb h\ul0 i\b2 j\i1 k})";
    QTest::newRow("plain") << switches << 0 << false << false << false;
    QTest::newRow("bold") << switches << 1 << true << false << false;
    QTest::newRow("bold off") << switches << 2 << false << false << false;
    QTest::newRow("italic") << switches << 3 << false << true << false;
    QTest::newRow("italic off") << switches << 4 << false << false << false;
    QTest::newRow("underline") << switches << 5 << false << false << true;
    QTest::newRow("ulnone") << switches << 6 << false << false << false;
    QTest::newRow("double underline") << switches << 7 << false << false << true;
    QTest::newRow("ul0") << switches << 8 << false << false << false;
    QTest::newRow("non-zero parameter") << switches << 10 << true << true << false;

    const QByteArray nested = R"({\rtf1\b a{\i b{\b0\ul c}d}e\plain f})";
    QTest::newRow("outer group") << nested << 0 << true << false << false;
    QTest::newRow("inner group adds") << nested << 1 << true << true << false;
    QTest::newRow("innermost group") << nested << 2 << false << true << true;
    QTest::newRow("innermost restored") << nested << 3 << true << true << false;
    QTest::newRow("inner restored") << nested << 4 << true << false << false;
    QTest::newRow("plain resets") << nested << 5 << false << false << false;

    // Inside 300 groups, \b0 and x are past the cap and dropped, so position 1 is the final b,
    // still bold.
    const QByteArray tooDeep = "{\\rtf1\\b a" + repeated("{", 300) + "\\b0 x" + repeated("}", 300) + "b}";
    QTest::newRow("groups past the cap leave the style alone") << tooDeep << 1 << true << false << false;
    QTest::newRow("uc fallback does not style") << QByteArray(R"({\rtf1\uc1 \u233\b x})") << 1 << false << false << false;
}

void RtfReaderTest::characterStyle()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, position);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QTextDocument document;
    RtfReader::read(rtf, document);
    // characterCount includes the final paragraph mark, hence the - 1; the check stops the case
    // before it reads past the text.
    QVERIFY(position < document.characterCount() - 1);
    const QTextCharFormat format = formatAt(document, position);
    QCOMPARE(format.fontWeight() == QFont::Bold, bold);
    QCOMPARE(format.fontItalic(), italic);
    QCOMPARE(format.fontUnderline(), underline);
}

void RtfReaderTest::fontSizeAndColour_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("family");  // empty where the document sets none
    QTest::addColumn<double>("points");   // 0 where the document sets none
    QTest::addColumn<QColor>("colour");   // invalid where the document sets none

    // \deff1 makes the second entry the default, and the panose group inside that entry must not
    // change its name.
    const QByteArray document =
        R"({\rtf1\deff1{\fonttbl{\f0\fswiss Arial;}{\f1\froman{\*\panose 02020603}Times New Roman;}})"
        R"({\colortbl;\red200\green0\blue0;\red0\green0\blue255;})"
        R"(a\f0 b\fs36 c\cf1 d\cf2 e\plain f\cf9 g\fs0 h\fs-5 i\f99 j\fs23 k})";
    const QColor red(200, 0, 0);
    const QColor blue(0, 0, 255);
    QTest::newRow("default font") << document << 0 << "Times New Roman" << 0.0 << QColor();
    QTest::newRow("font from the table") << document << 1 << "Arial" << 0.0 << QColor();
    QTest::newRow("size in half-points") << document << 2 << "Arial" << 18.0 << QColor();
    QTest::newRow("colour from the table") << document << 3 << "Arial" << 18.0 << red;
    QTest::newRow("another colour") << document << 4 << "Arial" << 18.0 << blue;
    QTest::newRow("plain resets") << document << 5 << "Times New Roman" << 0.0 << QColor();
    QTest::newRow("colour past the table") << document << 6 << "Times New Roman" << 0.0 << QColor();
    QTest::newRow("size 0 ignored") << document << 7 << "Times New Roman" << 0.0 << QColor();
    QTest::newRow("negative size ignored") << document << 8 << "Times New Roman" << 0.0 << QColor();
    QTest::newRow("font not in the table") << document << 9 << "" << 0.0 << QColor();
    QTest::newRow("odd half-points") << document << 10 << "" << 11.5 << QColor();

    // Entries without braces of their own are split at each semicolon.
    QTest::newRow("font table without groups") << QByteArray(R"({\rtf1{\fonttbl\f0 Courier New;\f1 Arial;}\f1 x})")
                                               << 0 << "Arial" << 0.0 << QColor();
    QTest::newRow("font entry without semicolon") << QByteArray(R"({\rtf1{\fonttbl{\f3 Arial}}\f3 x})")
                                                  << 0 << "Arial" << 0.0 << QColor();
    // With no leading empty entry, the first colour is index 0, so \cf0 colours the text.
    QTest::newRow("colour table without auto entry") << QByteArray(R"({\rtf1{\colortbl\red0\green128\blue0;}\cf0 x})")
                                                     << 0 << "" << 0.0 << QColor(0, 128, 0);
    // Each part is clamped to 0 to 255: 999 becomes 255, -5 becomes 0 and 256 becomes 255.
    QTest::newRow("colour components bounded") << QByteArray(R"({\rtf1{\colortbl;\red999\green-5\blue256;}\cf1 x})")
                                               << 0 << "" << 0.0 << QColor(255, 0, 255);
    // \cf0 on the empty first entry takes the colour off again.
    QTest::newRow("auto colour") << QByteArray(R"({\rtf1{\colortbl;\red9\green9\blue9;}\cf1\cf0 x})")
                                 << 0 << "" << 0.0 << QColor();
    // Position 1 is x, outside the group whose \cf1 coloured y.
    QTest::newRow("colour restored by the group") << QByteArray(R"({\rtf1{\colortbl;\red9\green9\blue9;}{\cf1 y}x})")
                                                  << 1 << "" << 0.0 << QColor();
}

void RtfReaderTest::fontSizeAndColour()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, position);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(QColor, colour);
    QTextDocument document;
    RtfReader::read(rtf, document);
    QVERIFY(position < document.characterCount() - 1);
    const QTextCharFormat format = formatAt(document, position);
    QCOMPARE(format.fontFamilies().toStringList().value(0), family);
    // A property that is not set counts as 0 or as an invalid colour, matching the table's
    // placeholders.
    QCOMPARE(format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : 0.0, points);
    QCOMPARE(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(), colour);
}

void RtfReaderTest::alignment_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("alignment");

    // Five blocks, a to e: \pard sets d back to left, and \ql\qc leaves e centred even though it
    // has no \par.
    const QByteArray document = R"({\rtf1\qc a\par\qr b\par\qj c\par\pard d\par\ql\qc e})";
    QTest::newRow("centred") << document << 0 << int(Qt::AlignHCenter);
    QTest::newRow("right") << document << 1 << int(Qt::AlignRight);
    QTest::newRow("justified") << document << 2 << int(Qt::AlignJustify);
    QTest::newRow("pard resets") << document << 3 << int(Qt::AlignLeft);
    QTest::newRow("last paragraph without par") << document << 4 << int(Qt::AlignHCenter);

    const QByteArray grouped = R"({\rtf1{\qc a\par}b})";
    QTest::newRow("alignment in a group") << grouped << 0 << int(Qt::AlignHCenter);
    QTest::newRow("alignment ends with its group") << grouped << 1 << int(Qt::AlignLeft);
    // The alignment in force when \par comes is the one the ending paragraph takes.
    QTest::newRow("alignment at the par counts") << QByteArray(R"({\rtf1 a\qr\par b})") << 0 << int(Qt::AlignRight);
}

void RtfReaderTest::alignment()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, block);
    QFETCH(int, alignment);
    QTextDocument document;
    RtfReader::read(rtf, document);
    QVERIFY(block < document.blockCount());
    QCOMPARE(int(document.findBlockByNumber(block).blockFormat().alignment() & Qt::AlignHorizontal_Mask), alignment);
}

void RtfReaderTest::emptyParagraphKeepsItsSize()
{
    QTextDocument document;
    RtfReader::read(R"({\rtf1\fs40\par\fs20 x})", document);
    // \fs40, that is 20 points, holds at the first \par, so the empty paragraph keeps a 20-point
    // mark and its height; x after \fs20 is 10 points.
    QCOMPARE(document.firstBlock().charFormat().fontPointSize(), 20.0);
    QCOMPARE(formatAt(document, 1).fontPointSize(), 10.0);
}

void RtfReaderTest::readingReplacesTheDocument()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("old"));
    // A read must replace the old text and leave no undo step back to it, while undo itself stays
    // on.
    QVERIFY(RtfReader::read(R"({\rtf1 new})", document));
    QCOMPARE(rawText(document), QStringLiteral("new"));
    QVERIFY(document.isUndoRedoEnabled());
    QVERIFY(!document.isUndoAvailable());

    // A failed read still leaves the document empty.
    QVERIFY(!RtfReader::read("junk", document));
    QVERIFY(document.isEmpty());
}

void RtfReaderTest::hostileInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("complete");

    // 100,000 is far past the cap on the groups that are read.
    const int many = 100000;
    QTest::newRow("100,000 nested groups")
        << "{\\rtf1 before" + repeated("{", many) + "deep" + repeated("}", many) + " after}" << "before after" << true;
    QTest::newRow("100,000 nested groups never closed") << "{\\rtf1 a" + repeated("{", many) + "b" << "a" << false;
    QTest::newRow("100,000 closing braces") << "{\\rtf1 a}" + repeated("}", many) << "a" << true;
    QTest::newRow("100,000 nested groups in a skipped destination")
        << "{\\rtf1 a{\\*\\x" + repeated("{", many) + repeated("}", many) + "}b}" << "ab" << true;
    // x inside 256 groups, the outer one included, is read; inside 257 it is dropped.
    QTest::newRow("groups up to the cap are read") << "{\\rtf1" + repeated("{", 255) + "x" + repeated("}", 255) + "}" << "x" << true;
    QTest::newRow("groups past the cap are left out") << "{\\rtf1" + repeated("{", 256) + "x" + repeated("}", 256) + "}" << "" << true;
    // Numbers too large for 32 bits must still leave the text readable and the read complete.
    QTest::newRow("huge font sizes") << QByteArray(R"({\rtf1\fs999999999999 a\fs-999999999999 b})") << "ab" << true;
    QTest::newRow("huge unicode values") << QByteArray(R"({\rtf1 \u-99999999999?a\u99999999999?b\u65536?c})") << "abc" << true;
    QTest::newRow("huge uc") << QByteArray(R"({\rtf1\uc99999999999 \u233 abc})") << fromUtf8("\u00E9") << true;
    QTest::newRow("huge indexes") << QByteArray(R"({\rtf1\cf99999999999\f-99999999999\deff99999999999 a})") << "a" << true;
    // A length that runs past the end makes the read incomplete and loses b.
    QTest::newRow("huge binary length") << QByteArray(R"({\rtf1 a\bin99999999999 b})") << "a" << false;
    // A negative length is ignored, so b stays.
    QTest::newRow("negative binary length") << QByteArray(R"({\rtf1 a\bin-5 b})") << "ab" << true;
    QTest::newRow("control word of 5000 letters") << "{\\rtf1 a\\" + repeated("x", 5000) + " b}" << "ab" << true;
    QTest::newRow("parameter of 5000 digits") << "{\\rtf1 a\\fs" + repeated("9", 5000) + " b}" << "ab" << true;
    QTest::newRow("negative parameter of 5000 digits") << "{\\rtf1 a\\u-" + repeated("9", 5000) + "?b}" << "ab" << true;
    QTest::newRow("font name of 100,000 letters")
        << "{\\rtf1{\\fonttbl{\\f0 " + repeated("N", many) + ";}}\\f0 a}" << "a" << true;
    // Input that ends in a backslash or in half a hex pair is incomplete, and the text before it
    // is kept.
    QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 a\\") << "a" << false;
    QTest::newRow("hex cut short at the end") << QByteArray("{\\rtf1 a\\'4") << "a" << false;
    // 20,000 \par make 20,001 blocks, and so 20,000 line breaks in rawText.
    QTest::newRow("20,000 paragraphs") << "{\\rtf1" + repeated("\\par", 20000) + "}" << QString(20000, u'\n') << true;
    // Alternating bold a and plain b make one word of 40,000 letters, which gets places to wrap
    // like any other word.
    QTest::newRow("20,000 style changes") << "{\\rtf1" + repeated("\\b a\\b0 b", 20000) + "}"
                                          << withPlacesToWrap(QStringLiteral("ab").repeated(20000)) << true;
}

void RtfReaderTest::hostileInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QFETCH(bool, complete);
    QTextDocument document;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(RtfReader::read(rtf, document), complete);
    // The time taken goes into the failure message.
    QVERIFY2(timer.elapsed() < TimeBudgetMs, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
    QCOMPARE(rawText(document), expected);
}

void RtfReaderTest::randomBytes_data()
{
    QTest::addColumn<QByteArray>("rtf");

    // Bytes drawn from RTF's own alphabet reach far more of the reader than noise does.
    const QByteArray alphabet = "{}\\'*; -0123456789abcdefilnpqrstuFB\r\n\xe9";
    // Fixed seeds give each row the same bytes on every run, so a failure can be repeated.
    for (quint32 seed = 1; seed <= 4; ++seed) {
        QRandomGenerator random(seed);
        // 64 KiB of each; Qt::Uninitialized is enough, since every byte is set below.
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        QByteArray tokens(64 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < noise.size(); ++i) {
            noise[i] = char(random.bounded(256));
            tokens[i] = alphabet.at(random.bounded(int(alphabet.size())));
        }
        QTest::addRow("noise %u", seed) << noise;
        // With "{\rtf1 " in front, the random bytes reach past the header.
        QTest::addRow("noise after a header %u", seed) << "{\\rtf1 " + noise;
        QTest::addRow("RTF alphabet after a header %u", seed) << "{\\rtf1 " + tokens;
    }
}

void RtfReaderTest::randomBytes()
{
    QFETCH(QByteArray, rtf);
    QTextDocument document;
    QElapsedTimer timer;
    timer.start();
    // Only time and size are checked; any document is accepted.
    RtfReader::read(rtf, document);
    QVERIFY2(timer.elapsed() < TimeBudgetMs, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
    // Every character read costs at least one byte of input, but for the places to wrap
    // that the reader puts into long words.
    QVERIFY(document.characterCount() <= rtf.size() + rtf.size() / RtfReader::LongestUnbrokenRun + 1);
}

// Three times the runs in one paragraph must cost about three times as much, never nine;
// and about what the same runs split into short paragraphs cost, measured alongside so
// that the machine's load does not matter. A cost growing with the paragraph's square
// breaks both by far.
void RtfReaderTest::styleRunsCostLinearTime()
{
    const qint64 tenThousand = readAndLayOutMs(styleRuns(10000, false));
    const qint64 thirtyThousand = readAndLayOutMs(styleRuns(30000, false));
    const qint64 inParagraphs = readAndLayOutMs(styleRuns(30000, true));
    const QString took = QStringLiteral("in one paragraph 10,000 runs took %1 ms and 30,000 took %2 ms; "
                                        "30,000 in paragraphs took %3 ms")
                             .arg(tenThousand)
                             .arg(thirtyThousand)
                             .arg(inParagraphs);
    // The timings are printed even when the case passes.
    qInfo().noquote() << took;
    // The 20 ms floor keeps a very fast run from making the ratio meaningless: if 10,000 runs took
    // 3 ms, 30,000 may take up to 100 ms.
    QVERIFY2(thirtyThousand <= 5 * std::max<qint64>(tenThousand, 20), qPrintable(took));
    // Against the same runs split into paragraphs, one paragraph may cost at most four times as
    // much.
    QVERIFY2(thirtyThousand <= 4 * std::max<qint64>(inParagraphs, 20), qPrintable(took));
    // A fixed ceiling of three seconds applies as well.
    QVERIFY2(thirtyThousand < 3000, qPrintable(took));
}

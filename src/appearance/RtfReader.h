#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Turns Rich Text Format into the text and formatting of a QTextDocument: paragraphs, line
// breaks and tabs; bold, italic, underline, font, size and colour of the characters; the
// alignment of paragraphs. 8-bit text is read as Windows-1252 and \u characters skip their
// fallbacks. The font and colour tables are read for their entries; pictures, style sheets,
// document information and every destination it does not know are left out. Where the
// document sets no font, size or colour, the document's defaults (the panel's) apply.
//
// The input is untrusted: nesting is capped and every number bounded, so any bytes give a
// whole or partial document in time linear in their size. Lists, tables, named styles and
// pictures are not shown, and the reader never writes RTF back.
//
// Laying out stays linear too: a word longer than LongestUnbrokenRun characters gets a
// zero-width space after every LongestUnbrokenRun of them. Qt wraps a word wider than
// the line by measuring the rest of it again for every line, which costs the square of
// its length; at these places it can wrap without looking further.
class RtfReader
{
public:
    // Replaces the document's content with the text of rtf. Returns false when the bytes do
    // not start as RTF (the document is left empty) or end before the outermost group
    // closes (the document keeps what came before).
    static bool read(const QByteArray &rtf, QTextDocument &document);

    // True when the bytes start as RTF does (white space allowed before).
    static bool startsAsRtf(const QByteArray &rtf);

    static constexpr int LongestUnbrokenRun = 200;
};

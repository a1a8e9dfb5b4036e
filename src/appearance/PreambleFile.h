#pragma once

#include <QMetaType>
#include <QString>

class QTextDocument;

// Reads the net's preamble file into a document, showing as much of it as can be read,
// and says in one line, naming the file, when it is not whole: missing or unreadable
// (nothing to show), not Rich Text (nothing to show), damaged (shown up to where it breaks
// off) or larger than MaxSize (shown up to there). It touches no widget, so it can run on
// any thread.
class PreambleFile
{
public:
    enum class Outcome { Whole, TooLarge, Damaged, NotRichText, Missing, Unreadable };

    struct Reading
    {
        Outcome outcome = Outcome::Whole;
        QString notice;  // one line for the operator; empty when the file was read whole
        QString detail;  // where the file is, and why it could not be opened
    };

    static Reading read(const QString &path, QTextDocument &document);

    // A word processor writes an embedded picture as hex text, two bytes for each of the
    // picture's, and often twice (the picture and a stand-in for older readers), so a
    // logo of a few MiB makes a preamble of tens of MiB. The document keeps only the text,
    // so reading costs this much memory at most, and only while it reads.
    static constexpr qint64 MaxSize = 64 * 1024 * 1024;
};

Q_DECLARE_METATYPE(PreambleFile::Outcome)

/*
 * Opens the preamble file, reads at most MaxSize bytes, hands them to RtfReader and turns the
 * result into an outcome with a one-line notice and a detail. A file that cannot be opened counts
 * as missing or unreadable, depending on whether the path exists. Otherwise the checks run in
 * order: not RTF first, then too large, then whole or damaged.
 */
#include "PreambleFile.h"

#include "RtfReader.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <algorithm>

namespace {

QString noticeFor(PreambleFile::Outcome outcome, const QString &name)
{
    switch (outcome) {
    case PreambleFile::Outcome::Whole:
        return {};
    case PreambleFile::Outcome::TooLarge:
        return QStringLiteral("%1 is over %2 MiB: shown up to there.").arg(name).arg(PreambleFile::MaxSize >> 20);
    case PreambleFile::Outcome::Damaged:
        return QStringLiteral("%1 is damaged: shown up to the break.").arg(name);
    case PreambleFile::Outcome::NotRichText:
        return QStringLiteral("%1 is not Rich Text: nothing to show.").arg(name);
    case PreambleFile::Outcome::Missing:
        return QStringLiteral("%1 is missing: nothing to show.").arg(name);
    case PreambleFile::Outcome::Unreadable:
        return QStringLiteral("%1 cannot be read: nothing to show.").arg(name);
    }
    // Reached only when outcome holds a value outside the enumeration.
    return {};
}

PreambleFile::Reading reading(PreambleFile::Outcome outcome, const QString &path, const QString &reason = {})
{
    // The notice names only the file; the detail gives the full path with native separators, or
    // the open failure's text instead.
    return {outcome, noticeFor(outcome, QFileInfo(path).fileName()),
            reason.isEmpty() ? QDir::toNativeSeparators(path) : reason};
}

} // namespace

PreambleFile::Reading PreambleFile::read(const QString &path, QTextDocument &document)
{
    QFile file(path);
    const QString failure = RegularFile::openForReading(file);
    if (!failure.isEmpty()) {
        document.clear();
        return QFileInfo::exists(path) ? reading(Outcome::Unreadable, path, failure) : reading(Outcome::Missing, path);
    }
    const bool tooLarge = file.size() > MaxSize;
    const QByteArray bytes = file.read(std::min(file.size(), MaxSize));
    // This runs before the RTF check because RtfReader::read clears the document first, so bytes
    // that are not RTF leave it empty.
    const bool whole = RtfReader::read(bytes, document);
    if (!RtfReader::startsAsRtf(bytes))
        return reading(Outcome::NotRichText, path);
    // Too large wins over damaged, whatever the parser made of the cut-off bytes.
    if (tooLarge)
        return reading(Outcome::TooLarge, path);
    return reading(whole ? Outcome::Whole : Outcome::Damaged, path);
}

/*
 * Parses an .adi byte array in one forward pass, taking each field's data by the length its
 * specifier declares rather than by searching for the next tag. read() hands the bytes to a
 * Parser. Its loop skips blanks, asks readTag for the specifier at pos_, then takes exactly that
 * many data bytes into the header or the current record. The first problem found stops the pass,
 * and fail() turns it into a message with its byte offset. AdifFields answers lookups by a linear
 * scan that ignores case.
 */
#include "AdifReader.h"

#include <QStringList>

#include <algorithm>
#include <cctype>

// Names are compared without regard to case, and the reader stores them in capitals, so "call"
// finds CALL.
bool AdifFields::contains(const QString &name) const
{
    for (const AdifField &field : fields) {
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Returns the first match. An absent field and a field of length zero both give an empty array, so
// contains() is what tells them apart.
QByteArray AdifFields::value(const QString &name) const
{
    for (const AdifField &field : fields) {
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return field.data;
    }
    return {};
}

QStringList AdifFields::names() const
{
    QStringList names;
    for (const AdifField &field : fields)
        names << field.name;
    return names;
}

namespace AdifReader {

namespace {

struct Tag
{
    QString name;
    qsizetype length = -1;   // -1 for <EOH> and <EOR>
    QString type;
};

bool isNameByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Printable ASCII plus CR and LF. Tab fails, and so does every byte of 0x80 and above (negative as
// a char), so such data refuses the file.
bool isDataByte(char c)
{
    return (c >= 0x20 && c < 0x7f) || c == '\r' || c == '\n';
}

// Blanks may separate specifiers; anything else between fields is refused by read().
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

class Parser
{
public:
    explicit Parser(const QByteArray &bytes) : bytes_(bytes) {}

    std::optional<AdifFile> read(QString *error)
    {
        AdifFile file;
        // A file that does not begin with '<' opens with free header text, which runs up to the
        // first '<'. One that begins with '<' has no header, so any later <EOH> is refused.
        bool inHeader = !bytes_.startsWith('<');
        if (inHeader) {
            pos_ = bytes_.indexOf('<');
            if (pos_ < 0)
                return fail(error, QStringLiteral("The header has no <EOH>."), bytes_.size());
            file.headerText = bytes_.left(pos_);
        }
        AdifFields record;
        for (;;) {
            skipBlanks();
            if (pos_ >= bytes_.size())
                break;
            if (bytes_.at(pos_) != '<')
                return fail(error, QStringLiteral("Text outside a field."), pos_);
            const qsizetype at = pos_;
            QString problem;
            const std::optional<Tag> tag = readTag(&problem);
            if (!tag)
                return fail(error, problem, at);
            // <EOH> closes the header once; every field after it goes to a record.
            if (tag->name == QLatin1String("EOH")) {
                if (!inHeader)
                    return fail(error, QStringLiteral("<EOH> where no header is open."), at);
                inHeader = false;
                continue;
            }
            if (tag->name == QLatin1String("EOR")) {
                if (inHeader)
                    return fail(error, QStringLiteral("<EOR> before the header's <EOH>."), at);
                // An <EOR> with no field before it is refused, so records never holds an empty
                // entry.
                if (record.fields.isEmpty())
                    return fail(error, QStringLiteral("A record without fields."), at);
                file.records.append(record);
                record = {};
                continue;
            }
            // Duplicates are checked only within the current header or record; the same name in
            // two records is fine.
            AdifFields &fields = inHeader ? file.header : record;
            if (fields.contains(tag->name))
                return fail(error, QStringLiteral("The field %1 is given twice.").arg(tag->name), at);
            // readTag has already checked that tag->length bytes follow the '>', so mid never
            // falls short. With "<CALL:4>W1AW", pos_ stands on 'W', data is "W1AW", and pos_ then
            // moves on by 4.
            const QByteArray data = bytes_.mid(pos_, tag->length);
            for (qsizetype i = 0; i < data.size(); ++i) {
                if (!isDataByte(data.at(i)))
                    return fail(error, QStringLiteral("The field %1 holds a byte outside printable ASCII.").arg(tag->name),
                                pos_ + i);
            }
            pos_ += tag->length;
            fields.fields.append({tag->name, tag->type, data});
        }
        // Running out of bytes is only accepted between records, after <EOH> when a header was
        // opened.
        if (inHeader)
            return fail(error, QStringLiteral("The header has no <EOH>."), bytes_.size());
        if (!record.fields.isEmpty())
            return fail(error, QStringLiteral("The last record has no <EOR>."), bytes_.size());
        return file;
    }

private:
    // Returns nullopt in every case so callers can return it directly. error may be null when the
    // caller only wants the verdict.
    std::optional<AdifFile> fail(QString *error, const QString &reason, qsizetype at) const
    {
        if (error)
            *error = QStringLiteral("%1 (at byte %2)").arg(reason).arg(at);
        return std::nullopt;
    }

    void skipBlanks()
    {
        while (pos_ < bytes_.size() && isBlank(bytes_.at(pos_)))
            ++pos_;
    }

    // Reads "<NAME:LENGTH:TYPE>", "<NAME:LENGTH>", "<EOH>" or "<EOR>" at pos_ and moves
    // past it.
    std::optional<Tag> readTag(QString *problem)
    {
        // The first '>' after pos_ ends the specifier. pos_ always stands on a '<' outside any
        // data here, so data bytes are never searched.
        const qsizetype close = bytes_.indexOf('>', pos_);
        if (close < 0) {
            *problem = QStringLiteral("A data specifier without its '>'.");
            return std::nullopt;
        }
        const QByteArray inside = bytes_.mid(pos_ + 1, close - pos_ - 1);
        // Splitting on ':' gives one part for <EOH> and <EOR>, two for a name and length, and
        // three with a type; more than three is refused. "<call:4:s>" gives CALL, length 4 and
        // type S.
        const QList<QByteArray> parts = inside.split(':');
        const QByteArray &name = parts.first();
        if (name.isEmpty() || parts.size() > 3 || !std::all_of(name.begin(), name.end(), isNameByte)) {
            *problem = QStringLiteral("A data specifier that cannot be read: <%1>.").arg(QString::fromLatin1(inside.left(40)));
            return std::nullopt;
        }
        Tag tag;
        tag.name = QString::fromLatin1(name).toUpper();
        const bool end = tag.name == QLatin1String("EOH") || tag.name == QLatin1String("EOR");
        if (parts.size() == 1) {
            if (!end) {
                *problem = QStringLiteral("The field %1 has no length.").arg(tag.name);
                return std::nullopt;
            }
            pos_ = close + 1;
            return tag;
        }
        if (end) {
            *problem = QStringLiteral("<%1> with a length.").arg(tag.name);
            return std::nullopt;
        }
        const QByteArray &length = parts.at(1);
        // At most nine digits keeps the length below a billion, well inside qsizetype, and rules
        // out signs and blanks. "0" is allowed and gives empty data.
        bool number = !length.isEmpty() && length.size() <= 9
            && std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!number) {
            *problem = QStringLiteral("The field %1 has no length that can be read.").arg(tag.name);
            return std::nullopt;
        }
        tag.length = length.toLongLong();
        if (parts.size() == 3) {
            const QByteArray &type = parts.at(2);
            // The cast keeps std::isalpha defined for bytes above 0x7f.
            if (type.size() != 1 || !std::isalpha(static_cast<unsigned char>(type.at(0)))) {
                *problem = QStringLiteral("The field %1 has a type that cannot be read.").arg(tag.name);
                return std::nullopt;
            }
            tag.type = QString::fromLatin1(type).toUpper();
        }
        const qsizetype remaining = bytes_.size() - (close + 1);
        // Checked here so read() can take the data without its own bounds check.
        if (tag.length > remaining) {
            *problem = QStringLiteral("The field %1 says %2 bytes, but only %3 follow.")
                           .arg(tag.name).arg(tag.length).arg(remaining);
            return std::nullopt;
        }
        pos_ = close + 1;
        return tag;
    }

    // A reference, so the parser must not outlive the array. read() ensures this by using the
    // Parser only as a temporary.
    const QByteArray &bytes_;
    qsizetype pos_ = 0;
};

} // namespace

std::optional<AdifFile> read(const QByteArray &bytes, QString *error)
{
    return Parser(bytes).read(error);
}

} // namespace AdifReader

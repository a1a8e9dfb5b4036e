#pragma once

#include <QByteArray>
#include <QString>

// One 46-byte record of the member file: call 6, name 15, QTH 25 bytes, space-padded,
// in Windows-1252. Reading trims spaces (and only spaces) at both ends of each field;
// writing pads each value to its field and cuts what does not fit.
class MemberRecord
{
public:
    static constexpr int Size = 46;
    static constexpr int CallWidth = 6;
    static constexpr int NameWidth = 15;
    static constexpr int QthWidth = 25;
    static inline const QString EndMarker = QStringLiteral("**EOF*");

    QString call;
    QString name;
    QString qth;

    // Bytes past the end of a short record read as spaces.
    static MemberRecord fromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;

    static MemberRecord endMarker() { return {EndMarker, {}, {}}; }

    // The record with every character Windows-1252 cannot hold replaced by "?", as the
    // file will hold it, so that what the program shows of a member is what a later load
    // reads. (Fields are cut to their widths only in the file.)
    MemberRecord asStored() const;

    bool operator==(const MemberRecord &) const = default;
};

// Removes spaces at both ends, as the member file and the check-in box expect;
// other white space is kept because it is part of the text.
QString trimSpaces(const QString &text);

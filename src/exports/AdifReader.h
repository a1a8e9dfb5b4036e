#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One data specifier and its data, the name in capitals.
struct AdifField
{
    QString name;
    QString type;   // the type letter, empty when the specifier gives none
    QByteArray data;
};

// The fields of a header or of one record, in file order; no name twice.
struct AdifFields
{
    QList<AdifField> fields;

    bool contains(const QString &name) const;
    // The data of the named field (any case); empty when absent.
    QByteArray value(const QString &name) const;
    QStringList names() const;
};

struct AdifFile
{
    QByteArray headerText;   // the free text before the first field
    AdifFields header;
    QList<AdifFields> records;
};

// Reads an ADIF file (.adi) strictly, by the length of each field: a specifier that
// cannot be read, a length past the end, data outside printable ASCII (line breaks
// aside), text between fields, a field given twice in a record, a header without <EOH>
// or a record without <EOR> refuses the whole file, with the reason and the byte where
// it lies.
namespace AdifReader {

std::optional<AdifFile> read(const QByteArray &bytes, QString *error);

} // namespace AdifReader

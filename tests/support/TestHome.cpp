/*
 * Gives one test a home of its own by pointing HOME and the XDG config and data variables into a
 * temporary folder, opening the settings store there and making the program folder, then putting
 * the old values back when it goes. The member file is built from fixed 46-byte records made by
 * MemberRecord and is written, read and split by record number.
 */
#include "TestHome.h"

#include "roster/MemberRecord.h"

#include <QDir>
#include <QFile>

// The settings start on an empty path because their default path can only be worked out once the
// variables below point into the temporary folder.
TestHome::TestHome()
    : settings(QString()), oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldData_(qgetenv("XDG_DATA_HOME"))
{
    qputenv("HOME", path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (path() + QStringLiteral("/.local/share")).toLocal8Bit());
    // Reopened only now, so defaultFilePath resolves inside the temporary home rather than the
    // real one.
    settings = SettingsStore(SettingsStore::defaultFilePath());
    QDir().mkpath(folders().programFolder());
}

TestHome::~TestHome()
{
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    // qgetenv gives a null array for an unset variable, so a data folder that was never set is
    // unset again rather than set to empty.
    if (oldData_.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData_);
}

QByteArray TestHome::recordBytes(const QString &call, const QString &name, const QString &qth)
{
    return MemberRecord{call, name, qth}.toBytes();
}

void TestHome::writeMembers(const QList<QStringList> &records)
{
    QByteArray bytes;
    // value() gives an empty string for a missing field, so {"**EOF*"} becomes a record with an
    // empty name and QTH.
    for (const QStringList &r : records)
        bytes += recordBytes(r.value(0), r.value(1), r.value(2));
    writeMemberBytes(bytes);
}

void TestHome::writeMemberBytes(const QByteArray &bytes)
{
    QFile file(folders().memberFilePath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

QByteArray TestHome::memberBytes() const
{
    QFile file(folders().memberFilePath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray TestHome::record(int n) const
{
    // Record n starts at (n - 1) * 46: record 2 is bytes 46 to 91; past the end of the file the
    // result is short or empty.
    return memberBytes().mid((n - 1) * 46, 46);
}

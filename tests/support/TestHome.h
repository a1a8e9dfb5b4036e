#pragma once

#include "FakeClipboard.h"
#include "FakeClock.h"
#include "FakeDialogs.h"
#include "FakeKeyboardLocks.h"
#include "FakeSounds.h"
#include "app/AppServices.h"
#include "platform/Folders.h"
#include "platform/SettingsStore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// A throw-away home folder for one test: HOME and XDG_CONFIG_HOME point into it, so the
// program's folders and settings never touch the real ones. It also carries the fakes a
// window needs and writes member files byte for byte.
class TestHome
{
public:
    TestHome();
    ~TestHome();

    QString path() const { return dir_.path(); }
    Folders folders() const { return Folders(path()); }
    AppServices services() { return AppServices{settings, sounds, dialogs, clock, folders(), locks, clipboard}; }

    // Writes the member file from (call, name, QTH) records; "**EOF*" closes the list
    // and an all-empty record is a hole.
    void writeMembers(const QList<QStringList> &records);
    void writeMemberBytes(const QByteArray &bytes);
    QByteArray memberBytes() const;
    // Record n (from 1) of the member file as 46 raw bytes.
    QByteArray record(int n) const;

    static QByteArray recordBytes(const QString &call, const QString &name = {}, const QString &qth = {});

    SettingsStore settings;
    FakeSounds sounds;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeKeyboardLocks locks;
    FakeClipboard clipboard;

private:
    QTemporaryDir dir_;
    QByteArray oldHome_;
    QByteArray oldConfig_;
    QByteArray oldData_;
};

// Runs several test objects in one executable; returns non-zero when any failed.
template <typename Test>
int runTest(int argc, char *argv[])
{
    Test test;
    return QTest::qExec(&test, argc, argv);
}

template <typename... Tests>
int runTests(int argc, char *argv[])
{
    return (runTest<Tests>(argc, argv) + ...);
}

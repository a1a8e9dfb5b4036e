/*
 * Test helpers for the application. They answer the modal user dialog once the event loop runs,
 * read and write settings as "Section/Key=value" lines, and copy fixture files into a test home
 * with owner read and write permission. entry looks in the INI file itself, so a key stored empty
 * reads differently from a key never written.
 */
#include "AppTestSupport.h"

#include "TestHome.h"
#include "app/OperatorDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace AppTest {

void answerUserDialog(std::function<void(OperatorDialog &)> answer)
{
    // Queued for the next turn of the event loop, so the caller can then open the dialog, whose
    // exec starts that loop. The callback then finds the dialog as the active modal widget.
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<OperatorDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            qWarning("the user information dialog is not showing");
            return;
        }
        // A dialog that does not become active is still answered; the helper only logs a warning.
        if (!QTest::qWaitForWindowActive(dialog))
            qWarning("the user information dialog did not become active");
        answer(*dialog);
    });
}

QString entry(const SettingsStore &store, const QString &sectionAndKey)
{
    const QString section = sectionAndKey.section(u'/', 0, 0);
    const QString key = sectionAndKey.section(u'/', 1);
    // The store reads an absent key as empty; the file itself tells the two apart.
    QSettings ini(store.filePath(), QSettings::IniFormat);
    for (const QString &group : ini.childGroups()) {
        // Section and key are matched without regard to case.
        if (group.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        ini.beginGroup(group);
        for (const QString &stored : ini.childKeys()) {
            if (stored.compare(key, Qt::CaseInsensitive) == 0)
                return sectionAndKey + u'=' + store.readSetting(section, key);
        }
        ini.endGroup();
    }
    return sectionAndKey + QStringLiteral(" absent");
}

QString entryLike(const SettingsStore &store, const QString &expected)
{
    const QString absent = QStringLiteral(" absent");
    // Returns the entry in the same form as the expected line, so a test can compare the two
    // strings. Both "A/B=x" and "A/B absent" look up A/B.
    if (expected.contains(u'='))
        return entry(store, expected.section(u'=', 0, 0));
    return entry(store, expected.endsWith(absent) ? expected.chopped(absent.size()) : expected);
}

void write(SettingsStore &store, const QStringList &entries)
{
    for (const QString &line : entries) {
        const QString name = line.section(u'=', 0, 0);
        // The value is everything after the first '=', so a value may itself contain '='. The key
        // is everything after the first '/'.
        store.writeSetting(name.section(u'/', 0, 0), name.section(u'/', 1), line.section(u'=', 1));
    }
}

QString fixture(const QString &name)
{
    return QStringLiteral(KESTRELO_APP_FIXTURES) + u'/' + name;
}

void installFixtures(TestHome &home, const QString &members, const QString &settings)
{
    // The old file is removed first, because QFile::copy does not overwrite an existing file.
    QFile::remove(home.folders().memberFilePath());
    QFile::copy(fixture(members), home.folders().memberFilePath());
    // Owner read and write are set, so the program can write the copy whatever permissions the
    // fixture had.
    QFile::setPermissions(home.folders().memberFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    const QString ini = home.settings.filePath();
    // Creates the settings folder, which may not exist yet in a fresh test home.
    QDir().mkpath(QFileInfo(ini).absolutePath());
    QFile::remove(ini);
    QFile::copy(fixture(settings), ini);
    QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace AppTest

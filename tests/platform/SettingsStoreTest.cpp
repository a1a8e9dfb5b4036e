#include "SettingsStoreTest.h"

#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QTest>

void SettingsStoreTest::livesInTheUsersConfigFolder()
{
    TestHome home;
    QCOMPARE(home.settings.filePath(), home.path() + QStringLiteral("/.config/DORVA/DORVA.ini"));
    home.settings.writeSetting(QStringLiteral("Settings"), QStringLiteral("User Name"), QStringLiteral("JOE"));
    QVERIFY(QFile::exists(home.settings.filePath()));
}

void SettingsStoreTest::namesMatchWithoutRegardToCase()
{
    TestHome home;
    SettingsStore &store = home.settings;
    store.writeSetting(QStringLiteral("Form"), QStringLiteral("FGCOLOR"), QStringLiteral("255"));
    QCOMPARE(store.readSetting(QStringLiteral("Form"), QStringLiteral("FGColor")), QStringLiteral("255"));
    QCOMPARE(store.readSetting(QStringLiteral("FORM"), QStringLiteral("fgcolor")), QStringLiteral("255"));

    store.writeSetting(QStringLiteral("form"), QStringLiteral("FGColor"), QStringLiteral("16777215"));
    QCOMPARE(store.readSetting(QStringLiteral("Form"), QStringLiteral("FGCOLOR")), QStringLiteral("16777215"));

    // One entry in the file for the one name.
    QFile file(store.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString ini = QString::fromUtf8(file.readAll());
    QCOMPARE(ini.count(QStringLiteral("fgcolor"), Qt::CaseInsensitive), 1);
    QCOMPARE(ini.count(QStringLiteral("[form]"), Qt::CaseInsensitive), 1);

    store.removeSetting(QStringLiteral("FORM"), QStringLiteral("fgCOLOR"));
    QCOMPARE(store.readSetting(QStringLiteral("Form"), QStringLiteral("FGColor")), QString());
}

void SettingsStoreTest::missingReadsEmptyAndRemoveIgnoresMissing()
{
    TestHome home;
    QCOMPARE(home.settings.readSetting(QStringLiteral("Report"), QStringLiteral("Sessions")), QString());
    home.settings.removeSetting(QStringLiteral("Nowhere"), QStringLiteral("Nothing"));
    home.settings.writeSetting(QStringLiteral("Report"), QStringLiteral("Sessions"), QStringLiteral("3"));
    home.settings.removeSetting(QStringLiteral("Report"), QStringLiteral("Nothing"));
    QCOMPARE(home.settings.readSetting(QStringLiteral("Report"), QStringLiteral("Sessions")), QStringLiteral("3"));
}

void SettingsStoreTest::textKeepsCommasAndSpaces()
{
    TestHome home;
    const QString entry = QStringLiteral(" SMITH, JOHN  K5ABC = ; \"x\"");
    home.settings.writeSetting(QStringLiteral("NewMember"), QStringLiteral("0"), entry);
    home.settings.writeSetting(QStringLiteral("Settings"), QStringLiteral("User Name"), QStringLiteral("JOE"));
    QCOMPARE(home.settings.readSetting(QStringLiteral("NewMember"), QStringLiteral("0")), entry);
    QCOMPARE(home.settings.readSetting(QStringLiteral("settings"), QStringLiteral("user name")), QStringLiteral("JOE"));
}

void SettingsStoreTest::unwritableStoreIsSkipped()
{
    TestHome home;
    // A folder in place of the file: reads give empty text, writes change nothing.
    QDir().mkpath(home.settings.filePath());
    home.settings.writeSetting(QStringLiteral("Report"), QStringLiteral("Sessions"), QStringLiteral("3"));
    QCOMPARE(home.settings.readSetting(QStringLiteral("Report"), QStringLiteral("Sessions")), QString());
}

void SettingsStoreTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("plain") << "12" << 12.0;
    QTest::newRow("size") << "9.75" << 9.75;
    QTest::newRow("trailing text") << "12abc" << 12.0;
    QTest::newRow("no number") << "abc12" << 0.0;
    QTest::newRow("negative colour") << "-2147483633" << -2147483633.0;
    QTest::newRow("leading spaces") << "  7" << 7.0;
}

void SettingsStoreTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(SettingValue::leadingNumber(text), number);
}

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class SettingsStore;
class TestHome;
class OperatorDialog;

// What the start-up and shutdown tests share: answering the modal user dialog from
// inside its own event loop, reading the store key by key, and the fixture files.
namespace AppTest {

// Arranges for `answer` to run on the user information dialog once it is shown modally.
void answerUserDialog(std::function<void(OperatorDialog &)> answer);

// "Section/Key=value", or "Section/Key absent" when the store has no such key.
QString entry(const SettingsStore &store, const QString &sectionAndKey);
// The store's entry for the key that `expected` ("Section/Key=value" or "Section/Key
// absent") names, to compare with it.
QString entryLike(const SettingsStore &store, const QString &expected);
// Writes "Section/Key=value" lines.
void write(SettingsStore &store, const QStringList &entries);

QString fixture(const QString &name);
// Puts the fixture member file and settings file into the home.
void installFixtures(TestHome &home, const QString &members, const QString &settings);

} // namespace AppTest

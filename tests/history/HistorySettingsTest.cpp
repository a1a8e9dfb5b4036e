/*
 * Tests how the history location is read from and written to the settings, and how the dialog that
 * edits it behaves. Helpers build locations and read or write the raw settings bytes. The describe
 * helper turns a location into one line of text, so the data tables can state what they expect.
 * DialogParts finds the dialog's widgets by object name, so each test can drive them by mouse or
 * keyboard. HistorySettingsTest needs no server and holds the connection test back with a
 * ThreadPoolGate. HistorySettingsServerTest works against a real PostgreSQL server started once in
 * initTestCase, with a new database made for each use.
 */
#include "HistorySettingsTest.h"

#include "TestHome.h"
#include "ThreadPoolGate.h"
#include "history/HistorySettings.h"
#include "history/HistorySettingsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThreadPool>

namespace {

// This is the password that the tests search for in the written bytes. Its text is unusual enough
// that a match cannot come from any other setting.
const QString secret = QStringLiteral("Pa55-not-for-files");

// A location in one line, so a table can say what it expects; DEFAULT stands for the
// default file's path, which depends on the test's home.
QString describe(const HistoryLocation &location)
{
    // A copy of the path is changed, because location is const. Every place the default path
    // appears becomes DEFAULT, so the expected text does not depend on the test's home.
    if (location.engine == HistoryLocation::Engine::SQLite)
        return QStringLiteral("file ") + QString(location.sqlitePath).replace(HistoryLocation::defaultFile().sqlitePath, "DEFAULT");
    // The chained arg calls fill %1 and %2 with the user and host, %3 with the port, and %4 and %5
    // with the database and TLS mode. An empty user reads as "@localhost", and an empty mode as
    // "tls=", as in "server @localhost:5432/club tls=".
    QString text = QStringLiteral("server %1@%2:%3/%4 tls=%5")
                       .arg(location.user, location.host)
                       .arg(location.port)
                       .arg(location.database, location.sslMode);
    // The password shows only when there is one. This lets a location read back from the settings,
    // which never holds a password, match one whose password was cleared.
    if (!location.password.isEmpty())
        text += QStringLiteral(" password=") + location.password;
    return text;
}

// An empty sslMode stands for the default mode, and describe shows it as "tls=". An empty password
// means none is given.
HistoryLocation server(const QString &host, int port, const QString &database, const QString &user,
                       const QString &sslMode = {}, const QString &password = {})
{
    HistoryLocation location;
    location.engine = HistoryLocation::Engine::PostgreSQL;
    location.host = host;
    location.port = port;
    location.database = database;
    location.user = user;
    location.sslMode = sslMode;
    location.password = password;
    return location;
}

// Only the path is set, so the engine stays as a default-built HistoryLocation has it. An empty
// path is used for the default file.
HistoryLocation file(const QString &path)
{
    HistoryLocation location;
    location.sqlitePath = path;
    return location;
}

QByteArray bytesOf(const QString &path)
{
    QFile stored(path);
    // A file that is missing or will not open gives empty bytes, which the callers' check for
    // non-empty bytes then catches.
    return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // The folder is made first, because a fresh test home may not have the settings folder yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile stored(path);
    // On failure, QVERIFY records it and returns from this helper only, so the calling test goes
    // on running. Truncate makes sure no bytes from an earlier file remain.
    QVERIFY(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stored.write(bytes);
}

// The dialog's fields, found as a test or a screen reader finds them.
class DialogParts
{
public:
    // findChild leaves a pointer null for any widget whose object name it does not find.
    // complete() reports that up front, so a test does not fail later on a null widget.
    explicit DialogParts(QDialog &dialog)
        : fileOption(dialog.findChild<QRadioButton *>("fileOption")),
          serverOption(dialog.findChild<QRadioButton *>("serverOption")),
          host(dialog.findChild<QLineEdit *>("hostBox")),
          port(dialog.findChild<QSpinBox *>("portBox")),
          database(dialog.findChild<QLineEdit *>("databaseBox")),
          user(dialog.findChild<QLineEdit *>("userBox")),
          sslMode(dialog.findChild<QComboBox *>("sslModeBox")),
          password(dialog.findChild<QLineEdit *>("passwordBox")),
          test(dialog.findChild<QPushButton *>("testButton"))
    {
    }

    bool complete() const
    {
        return fileOption && serverOption && host && port && database && user && sslMode && password && test;
    }

    // Chooses the server and types its fields as an operator would.
    void typeServer(const QString &hostName, int portNumber, const QString &databaseName, const QString &userName) const
    {
        // The server option is chosen first, because the server fields are disabled while the file
        // is chosen.
        serverOption->click();
        QTest::keyClicks(host, hostName);
        // Selecting the spin box text first makes the typed digits replace the shown value instead
        // of being added to it.
        port->selectAll();
        QTest::keyClicks(port, QString::number(portNumber));
        QTest::keyClicks(database, databaseName);
        QTest::keyClicks(user, userName);
    }

    // The dialog owns these widgets, so the pointers stay valid only while that dialog exists.
    QRadioButton *fileOption;
    QRadioButton *serverOption;
    QLineEdit *host;
    QSpinBox *port;
    QLineEdit *database;
    QLineEdit *user;
    QComboBox *sslMode;
    QLineEdit *password;
    QPushButton *test;
};

// What has the keyboard focus, by the name a screen reader would say.
QString focused()
{
    const QWidget *widget = QApplication::focusWidget();
    if (!widget)
        return {};
    // A widget with an accessible name gives that name, and one without gives its object name.
    // That is why the checks below mix names like "fileOption" with names like "Host". With
    // nothing focused, the result is empty.
    return widget->accessibleName().isEmpty() ? widget->objectName() : widget->accessibleName();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key goes to whatever holds the focus, as a user's key would, so the Tab order itself is
    // what is tested.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

// Each row puts stored under [History]. The expected column holds describe's text. The refused
// column says whether read must report a problem. Every refused row falls back to the default
// file. Keys and the engine are taken in any case, but TLS modes only in small letters.
void HistorySettingsTest::storedValuesGiveALocation_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("refused");

    QTest::newRow("nothing stored") << QByteArray() << "file DEFAULT" << false;
    QTest::newRow("default file") << QByteArray("Engine=SQLite\nFile=\n") << "file DEFAULT" << false;
    QTest::newRow("another file") << QByteArray("Engine=SQLite\nFile=/srv/club/history.sqlite\n")
                                  << "file /srv/club/history.sqlite" << false;
    QTest::newRow("engine in small letters") << QByteArray("engine=sqlite\nfile=/srv/h.sqlite\n") << "file /srv/h.sqlite" << false;
    QTest::newRow("relative file") << QByteArray("Engine=SQLite\nFile=history.sqlite\n") << "file DEFAULT" << true;
    QTest::newRow("server") << QByteArray("Engine=PostgreSQL\nHost=db.example.org\nPort=6543\nDatabase=club\nUser=k5nc\n"
                                          "SSLMode=verify-full\n")
                            << "server k5nc@db.example.org:6543/club tls=verify-full" << false;
    QTest::newRow("server with the defaults") << QByteArray("Engine=PostgreSQL\nDatabase=club\n")
                                              << "server @localhost:5432/club tls=" << false;
    // A password found in the file is ignored and the row is not refused, so the server location
    // is still taken without it.
    QTest::newRow("password in the file is not taken")
        << QByteArray("Engine=PostgreSQL\nHost=db.example.org\nDatabase=club\nUser=k5nc\nPassword=hunter2\n")
        << "server k5nc@db.example.org:5432/club tls=" << false;
    QTest::newRow("port not a number") << QByteArray("Engine=PostgreSQL\nHost=db\nPort=abc\nDatabase=club\n")
                                       << "file DEFAULT" << true;
    QTest::newRow("port too big") << QByteArray("Engine=PostgreSQL\nHost=db\nPort=99999\nDatabase=club\n")
                                  << "file DEFAULT" << true;
    QTest::newRow("port zero") << QByteArray("Engine=PostgreSQL\nHost=db\nPort=0\nDatabase=club\n") << "file DEFAULT" << true;
    QTest::newRow("port with letters after") << QByteArray("Engine=PostgreSQL\nHost=db\nPort=5432x\nDatabase=club\n")
                                             << "file DEFAULT" << true;
    QTest::newRow("no database") << QByteArray("Engine=PostgreSQL\nHost=db.example.org\n") << "file DEFAULT" << true;
    QTest::newRow("unknown engine") << QByteArray("Engine=MySQL\nHost=db\nDatabase=club\n") << "file DEFAULT" << true;
    QTest::newRow("unknown sslmode") << QByteArray("Engine=PostgreSQL\nHost=db\nDatabase=club\nSSLMode=always\n")
                                     << "file DEFAULT" << true;
    QTest::newRow("sslmode in capitals") << QByteArray("Engine=PostgreSQL\nHost=db\nDatabase=club\nSSLMode=REQUIRE\n")
                                         << "file DEFAULT" << true;
}

void HistorySettingsTest::storedValuesGiveALocation()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    QFETCH(bool, refused);
    TestHome home;
    // An empty stored value means no settings file is written at all.
    if (!stored.isEmpty())
        writeBytes(home.settings.filePath(), "[Other]\nFile=/elsewhere\n[History]\n" + stored);

    // The problem text starts out non-empty, so the later check proves that a good read clears it
    // instead of leaving the old text.
    QString problem = QStringLiteral("left from before");
    const HistoryLocation location = HistorySettings::read(home.settings, &problem);
    QCOMPARE(describe(location), expected);
    QCOMPARE(!problem.isEmpty(), refused);
}

// storedFile is what the History File key must hold afterwards. It is empty for the default file
// and for both server rows.
void HistorySettingsTest::writtenLocationReadsBackWithoutItsPassword_data()
{
    QTest::addColumn<HistoryLocation>("location");
    QTest::addColumn<QString>("storedFile");

    QTest::newRow("default file") << file(QString()) << QString();
    QTest::newRow("another file") << file("/srv/club/history.sqlite") << "/srv/club/history.sqlite";
    QTest::newRow("server") << server("db.example.org", 6543, "club", "k5nc", "verify-ca") << QString();
    QTest::newRow("server with the default TLS") << server("127.0.0.1", 5432, "club", "k5nc") << QString();
}

void HistorySettingsTest::writtenLocationReadsBackWithoutItsPassword()
{
    QFETCH(HistoryLocation, location);
    QFETCH(QString, storedFile);
    TestHome home;
    // The default row is written as the real default path, so the empty storedFile shows that
    // write does not keep that path under File.
    if (location.engine == HistoryLocation::Engine::SQLite && location.sqlitePath.isEmpty())
        location.sqlitePath = HistoryLocation::defaultFile().sqlitePath;
    // Another choice was stored before: none of it may linger.
    HistorySettings::write(home.settings, server("old.example.org", 7000, "old", "olduser", "disable"));
    HistorySettings::write(home.settings, file("/srv/old.sqlite"));
    // The password is set only so the byte check can prove that write leaves it out.
    location.password = secret;
    HistorySettings::write(home.settings, location);

    const QByteArray bytes = bytesOf(home.settings.filePath());
    QVERIFY(!bytes.isEmpty());
    QVERIFY2(!bytes.contains(secret.toUtf8()), bytes.constData());
    QVERIFY2(!bytes.contains("old"), bytes.constData());
    QCOMPARE(home.settings.readSetting("History", "File"), storedFile);
    // It is cleared before comparing, because read never gives a password back.
    location.password.clear();
    QCOMPARE(describe(HistorySettings::read(home.settings)), describe(location));
}

void HistorySettingsTest::dialogReturnsTheTypedServer()
{
    TestHome home;
    HistorySettingsDialog dialog(HistoryLocation::defaultFile());
    const DialogParts parts(dialog);
    QVERIFY(parts.complete());
    QVERIFY(parts.fileOption->isChecked());
    QVERIFY(!parts.host->isEnabled());
    // The port box shows 5432 even while the file is chosen.
    QCOMPARE(parts.port->value(), 5432);

    parts.typeServer("127.0.0.1", 6543, "club", "k5nc");
    // The default TLS mode named is the one the host would get.
    QCOMPARE(parts.sslMode->itemText(0), QStringLiteral("Default (prefer)"));
    // The first item's text follows the host: it is prefer for the loopback address typed first,
    // and require once a host name replaces it.
    parts.host->selectAll();
    QTest::keyClicks(parts.host, "db.example.org");
    QCOMPARE(parts.sslMode->itemText(0), QStringLiteral("Default (require)"));
    // While the first, default item is chosen, the location's TLS mode stays empty.
    QCOMPARE(describe(dialog.location()), QStringLiteral("server k5nc@db.example.org:6543/club tls="));
    parts.sslMode->setCurrentIndex(parts.sslMode->findText("verify-full"));

    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // accept() emits accepted here, because every server field that is needed has been filled.
    dialog.accept();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(describe(dialog.location()), QStringLiteral("server k5nc@db.example.org:6543/club tls=verify-full"));
    // The password field stays hidden, because no server has asked for a password.
    QVERIFY(!parts.password->isVisibleTo(&dialog));
}

void HistorySettingsTest::dialogKeepsTheFileAndDropsThePassword()
{
    TestHome home;
    {
        // The server held for the run, password and all, is shown as it is.
        HistorySettingsDialog dialog(server("db.example.org", 6543, "club", "k5nc", "require", secret));
        const DialogParts parts(dialog);
        QCOMPARE(describe(dialog.location()), QStringLiteral("server k5nc@db.example.org:6543/club tls=require password=") + secret);
        QVERIFY(parts.password->isVisibleTo(&dialog));
        // Choosing the file drops the server and its password. The dialog opened with no file
        // path, so the location becomes the default file.
        parts.fileOption->click();
        dialog.accept();
        QCOMPARE(describe(dialog.location()), QStringLiteral("file DEFAULT"));
    }
    HistorySettingsDialog dialog(file("/srv/club/history.sqlite"));
    const DialogParts parts(dialog);
    // Going to the server and back again keeps the file path the dialog was given.
    parts.serverOption->click();
    parts.fileOption->click();
    QCOMPARE(describe(dialog.location()), QStringLiteral("file /srv/club/history.sqlite"));
}

void HistorySettingsTest::dialogIsUsedWithTheKeyboardAlone()
{
    TestHome home;
    HistorySettingsDialog dialog(HistoryLocation::defaultFile());
    const DialogParts parts(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The file option has no accessible name, so it is named by its object name.
    QCOMPARE(focused(), QStringLiteral("fileOption"));
    // The Down arrow moves to the next radio button in the group and checks it.
    press(Qt::Key_Down);
    QVERIFY(parts.serverOption->isChecked());

    const QList<std::pair<QString, QString>> fields = {
        {"Host", "db.example.org"}, {"Port", "6543"}, {"Database", "club"}, {"User", "k5nc"}};
    // Each Tab must land on the next server field in order, named by its accessible name, and the
    // text is then typed into that field.
    for (const auto &[name, text] : fields) {
        press(Qt::Key_Tab);
        QCOMPARE(focused(), name);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("TLS mode"));
    // End picks the last item in the TLS list, which the final check shows to be verify-full.
    press(Qt::Key_End);
    // The password field is not there until the server asks for one.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("testButton"));

    // Each label takes the keyboard to its field.
    const QList<std::pair<Qt::Key, QString>> mnemonics = {
        {Qt::Key_H, "Host"}, {Qt::Key_R, "Port"}, {Qt::Key_D, "Database"}, {Qt::Key_U, "User"}, {Qt::Key_T, "TLS mode"}};
    for (const auto &[key, name] : mnemonics) {
        press(key, Qt::AltModifier);
        QCOMPARE(focused(), name);
    }
    // Return presses the dialog's default button, which accepts the dialog.
    press(Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(describe(dialog.location()), QStringLiteral("server k5nc@db.example.org:6543/club tls=verify-full"));
}

void HistorySettingsTest::incompleteServerIsNotAccepted()
{
    TestHome home;
    HistorySettingsDialog dialog(HistoryLocation::defaultFile());
    const DialogParts parts(dialog);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    parts.serverOption->click();
    // Each refused accept names only the first field still missing: the host first, then the
    // database.
    dialog.accept();
    QCOMPARE(dialog.outcome(), QStringLiteral("Give the server's host name."));
    QTest::keyClicks(parts.host, "db.example.org");
    dialog.accept();
    QCOMPARE(dialog.outcome(), QStringLiteral("Give the name of the club's database."));
    // With the server fields incomplete, the Test button starts no test.
    parts.test->click();
    QVERIFY(!dialog.isTesting());
    QCOMPARE(accepted.count(), 0);

    QTest::keyClicks(parts.database, "club");
    dialog.accept();
    QCOMPARE(accepted.count(), 1);
}

void HistorySettingsTest::testRunsAwayFromTheWindowAndAStaleAnswerIsDropped()
{
    TestHome home;
    HistorySettingsDialog dialog(HistoryLocation::defaultFile());
    const DialogParts parts(dialog);
    QSignalSpy tested(&dialog, &HistorySettingsDialog::tested);
    {
        // While the worker is held, the window has its answer to the click already.
        ThreadPoolGate gate(*QThreadPool::globalInstance());
        // The click is answered at once, while the worker is still held.
        parts.test->click();
        QVERIFY(dialog.isTesting());
        // The default file does not exist yet, which proves the test has not run on the window's
        // thread.
        QVERIFY(!QFileInfo::exists(HistoryLocation::defaultFile().sqlitePath));
        QVERIFY2(dialog.outcome().startsWith("Testing the connection"), qPrintable(dialog.outcome()));
        gate.open();
        // QTRY_COMPARE handles events until the worker's answer reaches the window, or gives up
        // after its default timeout. The gate goes out of scope at the closing brace.
        QTRY_COMPARE(dialog.outcome(), QStringLiteral("Connected."));
    }
    QCOMPARE(tested.count(), 1);
    QCOMPARE(tested.first().first().toBool(), true);
    // Testing the default file also created it.
    QVERIFY(QFileInfo(HistoryLocation::defaultFile().sqlitePath).isFile());

    // An answer about the file says nothing of the server chosen meanwhile.
    ThreadPoolGate gate(*QThreadPool::globalInstance());
    // The file test is started, and the server is chosen before the worker may run. The answer
    // then arrives for a choice that is no longer current, so it is dropped: the outcome is empty
    // and tested is not emitted again.
    parts.test->click();
    parts.serverOption->click();
    gate.open();
    QTRY_VERIFY(!dialog.isTesting());
    QCOMPARE(dialog.outcome(), QString());
    QCOMPARE(tested.count(), 1);
}

void HistorySettingsServerTest::initTestCase()
{
    // If this check fails, QtTest runs none of this class's test functions.
    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
}

QString HistorySettingsServerTest::freshDatabase()
{
    // made_ is increased before it is used, so the first call makes settings_1, the next
    // settings_2, and so on.
    const QString name = QStringLiteral("settings_%1").arg(++made_);
    // A failure here is only warned about, so the test goes on and fails later, after the server's
    // message has been shown.
    if (!server_.createDatabase(name))
        qWarning("%s", qPrintable(server_.errorString()));
    // The guarded role may keep its tables there too.
    {
        // The connection and query live inside this block, so both are destroyed before
        // removeDatabase runs. Removing a connection that is still in use makes Qt warn and leaves
        // it open.
        QSqlDatabase owner = server_.connect(QStringLiteral("grant"), name);
        QSqlQuery grant(owner);
        if (!grant.exec(QStringLiteral("GRANT CREATE, USAGE ON SCHEMA public TO guarded")))
            qWarning("%s", qPrintable(grant.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("grant"));
    return name;
}

// The told column holds a piece of text the outcome must contain, and passwordAsked says whether
// the password field must show. Only "Connected." means success.
void HistorySettingsServerTest::testConnectionTellsTheOutcome_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("passwordAsked");

    QTest::newRow("trusted role") << "kestrelo" << QString() << true << "Connected." << false;
    QTest::newRow("role the server turns away") << "nobody" << QString() << true << "no pg_hba.conf entry" << false;
    QTest::newRow("no password given") << "guarded" << QString() << true << "no password supplied" << true;
    QTest::newRow("wrong password") << "guarded" << "not-the-password" << true << "password authentication failed" << true;
    QTest::newRow("nothing listening") << "kestrelo" << QString() << false << "Connection refused" << false;
}

void HistorySettingsServerTest::testConnectionTellsTheOutcome()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, listening);
    QFETCH(QString, told);
    QFETCH(bool, passwordAsked);
    TestHome home;
    // This port always differs from the server's, so the connection is refused in the
    // nothing-listening row.
    const int port = listening ? server_.port() : (server_.port() == 1 ? 2 : 1);
    HistorySettingsDialog dialog(server(server_.host(), port, freshDatabase(), user, {}, password));
    const DialogParts parts(dialog);
    QSignalSpy tested(&dialog, &HistorySettingsDialog::tested);

    parts.test->click();
    // The test runs against a real server, so it is given up to thirty seconds.
    QVERIFY(tested.wait(30000));
    // The success flag sent with tested is true only for the row expecting "Connected.".
    QCOMPARE(tested.first().first().toBool(), told == QLatin1String("Connected."));
    QVERIFY2(dialog.outcome().contains(told), qPrintable(dialog.outcome()));
    QCOMPARE(parts.password->isVisibleTo(&dialog), passwordAsked);
    // Any password that was given must never appear in the message shown.
    if (!password.isEmpty())
        QVERIFY(!dialog.outcome().contains(password));
}

void HistorySettingsServerTest::passwordAskedIsKeptForTheRunOnly()
{
    TestHome home;
    const QString database = freshDatabase();
    // The dialog starts from whatever the empty home's settings give.
    HistorySettingsDialog dialog(HistorySettings::read(home.settings));
    const DialogParts parts(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The guarded user is typed with no password, so the server must ask for one.
    parts.typeServer(server_.host(), server_.port(), database, PostgresServer::guardedUser());
    QSignalSpy tested(&dialog, &HistorySettingsDialog::tested);

    parts.test->click();
    QVERIFY(tested.wait(30000));
    QVERIFY2(dialog.outcome().contains("password"), qPrintable(dialog.outcome()));
    // Once the server has asked, the focus moves to the password field, which hides what is typed.
    QCOMPARE(QApplication::focusWidget(), parts.password);
    QCOMPARE(parts.password->echoMode(), QLineEdit::Password);
    QTest::keyClicks(parts.password, PostgresServer::guardedPassword());
    parts.test->click();
    QVERIFY(tested.wait(30000));
    QCOMPARE(dialog.outcome(), QStringLiteral("Connected."));

    press(Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    HistoryLocation chosen = dialog.location();
    // The accepted location keeps the typed password for the rest of the run.
    QCOMPARE(chosen.password, PostgresServer::guardedPassword());
    HistorySettings::write(home.settings, chosen);
    const QByteArray bytes = bytesOf(home.settings.filePath());
    QVERIFY(bytes.contains(database.toUtf8()));
    // The written file names the database but holds no password.
    QVERIFY2(!bytes.contains(PostgresServer::guardedPassword().toUtf8()), bytes.constData());
    // The password is cleared before comparing, because read gives back the location without it.
    chosen.password.clear();
    QCOMPARE(describe(HistorySettings::read(home.settings)), describe(chosen));
}

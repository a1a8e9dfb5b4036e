#include "NetHistoryTest.h"

#include "MainWindowParts.h"
#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/NetHistoryCommands.h"
#include "app/NetSharingParts.h"
#include "appearance/NoticeBar.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryService.h"
#include "journal/NetJournal.h"
#include "widgets/WideCaretLineEdit.h"

#include "sessions/SessionLog.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <atomic>
#include <thread>

using namespace MainWindowParts;

namespace {

NetIdentity netControlJoe()
{
    NetIdentity identity;
    identity.netControlName = QStringLiteral("JOE");
    identity.netControlCall = QStringLiteral("K5ABC");
    identity.netManagerName = QStringLiteral("ANN");
    identity.netManagerCall = QStringLiteral("W5ABC");
    return identity;
}

void writeLog(const QString &path, const QDate &day, const QStringList &lines)
{
    SessionLog log;
    log.date = SessionLog::dateText(day);
    log.stations = lines;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(log.toBytes());
}

void enter(MainWindow &w, const QString &call)
{
    QTest::keyClicks(callBox(w), call);
    QTest::keyClick(callBox(w), Qt::Key_Return);
}

// A history of years of large nets, made by SQL in a moment: `nets` nets of `perNet`
// stations drawn from `calls` calls, the most recent a week ago; and hostile rows
// another program left: names and calls of 300,000 characters in the recent nets.
QString fillLargeHistory(const QString &path, int nets, int perNet, int calls)
{
    {
        HistoryLocation location;
        location.sqlitePath = path;
        HistoryDatabase made(location);
        if (!made.open())
            return made.errorText();
    }
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "large-history");
        db.setDatabaseName(path);
        if (!db.open())
            return db.lastError().text();
        const QStringList statements = {
            "BEGIN",
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                           " INSERT INTO nets (net_key, net_date, started_at, ended_at, source, counted_in_month)"
                           " SELECT 'live:' || i, date('2026-12-10', '-' || (7 * i) || ' days'),"
                           " date('2026-12-10', '-' || (7 * i) || ' days') || 'T01:00:00Z', NULL, 'live', 1 FROM n")
                .arg(nets),
            QStringLiteral("WITH RECURSIVE p(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM p WHERE j < %1)"
                           " INSERT INTO checkins (net_id, position, call, name, qth, checked_in_at, member)"
                           " SELECT id, j, 'K' || ((id * 7919 + j * 104729) % %2), 'OPERATOR ' || j, 'TOWN', started_at, 1"
                           " FROM nets, p")
                .arg(perNet)
                .arg(calls),
            "INSERT INTO checkins (net_id, position, call, name) SELECT id, 100000 + id,"
            " 'W' || id || replace(hex(zeroblob(300000)), '00', 'X'), replace(hex(zeroblob(300000)), '00', 'N')"
            " FROM nets WHERE id <= 8",
            "INSERT INTO checkins (net_id, position, call, name) SELECT id, 200000 + id, 'W5HOST',"
            " replace(hex(zeroblob(300000)), '00', 'N') FROM nets WHERE id <= 8",
            "COMMIT",
        };
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                error = statement.left(80) + ": " + query.lastError().text();
                break;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("large-history");
    return error;
}

} // namespace

void NetHistoryTest::savedAndEndedNetIsInTheHistory()
{
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"W5ABC", "ANN", "AUSTIN"}, {"N5XYZ", "BOB", "WACO"}, {"**EOF*"}});
    HistoryLocation location;
    location.sqlitePath = home.path() + QStringLiteral("/history.sqlite");
    HistoryService history(location);
    AppServices services = home.services();
    services.history = &history;
    NetIdentity identity;
    identity.netControlName = QStringLiteral("JOE");
    identity.netControlCall = QStringLiteral("K5ABC");
    identity.netManagerName = QStringLiteral("ANN");
    identity.netManagerCall = QStringLiteral("W5ABC");
    MainWindow w(services, StartupValues(), identity);
    w.load();
    w.show();
    for (const QString &call : {QStringLiteral("W5ABC"), QStringLiteral("N5XYZ")}) {
        QTest::keyClicks(callBox(w), call);
        QTest::keyClick(callBox(w), Qt::Key_Return);
    }
    const QString key = HistoryNet::liveKey(w.journal().net().startedAt);

    home.dialogs.files = {home.folders().sessionFolder() + QStringLiteral("261215.txt")};
    w.menu().saveLog->trigger();
    QVERIFY(history.waitForIdle(10000));
    {
        HistoryDatabase reader(location);
        const std::optional<HistoryNet> saved = reader.net(key);
        QVERIFY2(saved, qPrintable(reader.errorText()));
        // Every line of the stations list, in its order (net control's own line too).
        const QList<JournalStation> &listed = w.journal().net().stations;
        QCOMPARE(saved->checkins.size(), listed.size());
        QVERIFY(listed.size() >= 2);
        const HistoryCheckin &ann = saved->checkins.at(listed.size() - 2);
        QCOMPARE(ann, (HistoryCheckin{"W5ABC", "ANN", "AUSTIN", listed.at(listed.size() - 2).checkedInAt, true, {}, false}));
        QVERIFY(ann.checkedInAt.isValid());
        QCOMPARE(saved->logFile, QStringLiteral("261215.txt"));
        QCOMPARE(saved->netControlCall, QStringLiteral("K5ABC"));
        QCOMPARE(saved->netManagerCall, QStringLiteral("W5ABC"));
        QVERIFY(!saved->endedAt.isValid());
    }

    // Yes to the month's question: the net ends, counted in the month.
    home.dialogs.answers = {Dialogs::Button::Yes};
    w.close();
    QVERIFY(history.waitForIdle(10000));
    HistoryDatabase reader(location);
    const std::optional<HistoryNet> ended = reader.net(key);
    QVERIFY2(ended, qPrintable(reader.errorText()));
    QVERIFY(ended->endedAt.isValid());
    QVERIFY(ended->countedInMonth);
    QCOMPARE(ended->checkins.size(), w.journal().net().stations.size());
    QCOMPARE(reader.netCount(), std::optional<qint64>(1));
}

void NetHistoryTest::emptyHistoryOffersTheSessionLogsOnce()
{
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"W5ABC", "ANN", "AUSTIN"}, {"**EOF*"}});
    QDir().mkpath(home.folders().sessionFolder());
    writeLog(home.folders().sessionFolder() + "261105.txt", QDate(2026, 11, 5), {" W5ABC ANN AUSTIN", " K9VIS VISITOR"});
    writeLog(home.folders().sessionFolder() + "261112.txt", QDate(2026, 11, 12), {" W5ABC ANN AUSTIN"});
    HistoryLocation location;
    location.sqlitePath = home.path() + QStringLiteral("/history.sqlite");
    HistoryService history(location);
    AppServices services = home.services();
    services.history = &history;
    {
        MainWindow w(services, StartupValues(), netControlJoe());
        w.load();
        w.offerJournalRestore();
        // The offer comes once the history has answered; its default, Yes, imports.
        QTRY_VERIFY(!home.dialogs.asked.isEmpty());
        // An empty history greets no one, net control's own line included.
        QVERIFY2(!statusLabel(w)->text().contains("FIRST CHECK-IN"), qPrintable(statusLabel(w)->text()));
        QCOMPARE(home.dialogs.asked.first().text, NetHistoryCommands::offerText().arg(2));
        QTRY_COMPARE(home.dialogs.asked.size(), 2);
        QVERIFY2(home.dialogs.asked.last().text.startsWith("Imported: 2 logs."), qPrintable(home.dialogs.asked.last().text));
        // What the import brought is known at once: ANN was heard in November, N0NEW never.
        QVERIFY(history.waitForIdle(10000));
        enter(w, "W5ABC");
        QVERIFY2(!statusLabel(w)->text().contains("FIRST CHECK-IN"), qPrintable(statusLabel(w)->text()));
        enter(w, "N0NEW");
        QVERIFY2(statusLabel(w)->text().contains("FIRST CHECK-IN"), qPrintable(statusLabel(w)->text()));

        // The menu imports again: both are skipped.
        home.dialogs.files = {home.folders().sessionFolder()};
        w.menu().importLogs->trigger();
        QTRY_COMPARE(home.dialogs.asked.size(), 3);
        QVERIFY2(home.dialogs.asked.last().text.contains("Skipped (already in the history): 2."),
                 qPrintable(home.dialogs.asked.last().text));
        QVERIFY(history.waitForIdle(10000));
        w.hide();
    }
    HistoryDatabase reader(location);
    QCOMPARE(reader.netCount(), std::optional<qint64>(2));

    // Offered once: the next start does not offer it again (it may offer the net back,
    // as the first window was not ended).
    home.dialogs.asked.clear();
    MainWindow next(services, StartupValues(), netControlJoe());
    next.load();
    next.offerJournalRestore();
    QVERIFY(history.waitForIdle(10000));
    QTest::qWait(50);
    for (const FakeDialogs::Asked &box : home.dialogs.asked)
        QVERIFY(!box.text.contains("Import them into the history"));
}

void NetHistoryTest::greetingsAndRollCallFollowTheNet()
{
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"W5ABC", "ANN", "AUSTIN"}, {"N5XYZ", "BOB", "WACO"},
                       {"K5REG", "REG", "TOWN"}, {"**EOF*"}});
    home.clock.time = QDateTime(QDate(2026, 12, 17), QTime(19, 0));
    HistoryLocation location;
    location.sqlitePath = home.path() + QStringLiteral("/history.sqlite");
    {
        // Three November nets: ANN and REG at each, BOB last heard in September.
        HistoryDatabase setup(location);
        QVERIFY2(setup.open(), qPrintable(setup.errorText()));
        const QList<QDate> days = {QDate(2026, 9, 3), QDate(2026, 11, 19), QDate(2026, 11, 26), QDate(2026, 12, 3)};
        for (const QDate &day : days) {
            HistoryNet net;
            net.startedAt = QDateTime(day, QTime(19, 0));
            net.key = HistoryNet::liveKey(net.startedAt);
            const QStringList calls = day.month() == 9 ? QStringList{"N5XYZ"} : QStringList{"W5ABC", "K5REG"};
            for (const QString &call : calls)
                net.checkins.append({call, call, QString(), QDateTime(), true, {}, false});
            QVERIFY(setup.saveNet(net));
        }
    }
    HistoryService history(location);
    AppServices services = home.services();
    services.history = &history;
    home.settings.writeSetting("History", "RollCall", "True");
    MainWindow w(services, StartupValues(), netControlJoe());
    w.load();
    w.show();
    w.offerJournalRestore();
    QVERIFY(history.waitForIdle(10000));
    auto *list = w.findChild<QTreeWidget *>();
    QVERIFY(list);
    QTRY_COMPARE(list->topLevelItemCount(), 2);

    enter(w, "W5ABC");
    QCOMPARE(list->topLevelItemCount(), 1);
    QVERIFY(!statusLabel(w)->text().contains("FIRST"));
    enter(w, "N5XYZ");
    QVERIFY2(statusLabel(w)->text().contains("BACK AFTER 15 WEEKS"), qPrintable(statusLabel(w)->text()));
    enter(w, "K9NEW");
    QVERIFY2(statusLabel(w)->text().contains("FIRST CHECK-IN"), qPrintable(statusLabel(w)->text()));

    // Enter on the roll call's line checks REG in as if typed.
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(list->topLevelItemCount(), 0);
    QCOMPARE(w.journal().net().stations.last().call, QStringLiteral("K5REG"));
}

void NetHistoryTest::unwritableHistoryIsToldWhereItTakesNoKey()
{
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"W5ABC", "ANN", "AUSTIN"}, {"N5XYZ", "BOB", "WACO"}, {"**EOF*"}});
    // A folder where the history's file should be: nothing can be written there.
    HistoryLocation location;
    location.sqlitePath = home.path() + QStringLiteral("/history.sqlite");
    QVERIFY(QDir().mkpath(location.sqlitePath));
    HistoryService history(location);
    AppServices services = home.services();
    services.history = &history;
    MainWindow w(services, StartupValues(), netControlJoe());
    w.load();
    w.show();
    enter(w, "W5ABC");
    home.dialogs.files = {home.folders().sessionFolder() + QStringLiteral("261215.txt")};
    w.menu().saveLog->trigger();
    QVERIFY(history.waitForIdle(10000));
    const QStringList warnings = w.findChild<NoticeBar *>()->warnings();
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(location.sqlitePath), qPrintable(warnings.first()));
    QVERIFY(warnings.first().endsWith(MainWindow::historyWarning(QString()).trimmed()));
    // No message box: the next Enter still checks a station in.
    for (const FakeDialogs::Asked &box : home.dialogs.asked)
        QVERIFY2(!box.text.contains(location.sqlitePath), qPrintable(box.text));
    const qsizetype listed = w.journal().net().stations.size();
    enter(w, "N5XYZ");
    QCOMPARE(w.journal().net().stations.size(), listed + 1);
}

// A large history does not hold the start: with the history's thread held busy (as a
// long read holds it), the main window is made, loaded and shown, and a station checks
// in; the roll call and the greetings fill in once the history answers, and taking the
// answer does not hold the window's thread either.
void NetHistoryTest::theWindowDoesNotWaitForALargeHistory()
{
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"W5ABC", "ANN", "AUSTIN"}, {"**EOF*"}});
    home.clock.time = QDateTime(QDate(2026, 12, 17), QTime(19, 0));
    home.settings.writeSetting("History", "RollCall", "True");
    home.settings.writeSetting("History", "RollCallAtLeast", "1");
    HistoryLocation location;
    location.sqlitePath = home.path() + QStringLiteral("/history.sqlite");
    const QString filled = fillLargeHistory(location.sqlitePath, 800, 100, 80000);
    QVERIFY2(filled.isEmpty(), qPrintable(filled));

    HistoryService history(location);
    // The gate holds the history's thread; should the window wait for it, the gate opens
    // after a while all the same, so that the test fails rather than hangs.
    auto gate = std::make_shared<QSemaphore>();
    std::atomic<bool> openedLate = false;
    history.run<int>([gate](HistoryDatabase &) { return gate->tryAcquire(1, 30000) ? 0 : 1; }, {});
    std::thread backstop([gate, &openedLate] {
        if (!gate->tryAcquire(1, 15000)) {
            openedLate = true;
            gate->release();
        }
    });
    const auto openGate = [&] {
        gate->release(2);   // the held job's and the backstop's
        backstop.join();
    };

    AppServices services = home.services();
    services.history = &history;
    QElapsedTimer starting;
    starting.start();
    auto w = std::make_unique<MainWindow>(services, StartupValues(), netControlJoe());
    w->load();
    w->show();
    w->offerJournalRestore();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    enter(*w, "W5ABC");
    const qint64 started = starting.elapsed();
    const bool waited = openedLate;
    auto *list = w->findChild<QTreeWidget *>();
    const int shownBefore = list ? list->topLevelItemCount() : -1;
    const QString statusBefore = statusLabel(*w)->text();
    openGate();
    QVERIFY2(!waited, "the window waited for the history's thread");
    QVERIFY2(started < 5000, qPrintable(QString::number(started)));
    QCOMPARE(shownBefore, 0);
    // Before the history answers, no station is greeted as new.
    QVERIFY2(!statusBefore.contains("FIRST CHECK-IN"), qPrintable(statusBefore));

    // The window's thread keeps turning while the answer is taken: the longest pause
    // between the ticks of a timer is the longest the operator's keys would wait.
    QElapsedTimer tick;
    tick.start();
    qint64 longest = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { longest = std::max(longest, tick.restart()); });
    ticker.start(5);
    QVERIFY(history.waitForIdle(60000));
    QTRY_VERIFY_WITH_TIMEOUT(list->topLevelItemCount() > 100, 20000);
    ticker.stop();
    QVERIFY2(longest < 800, qPrintable(QStringLiteral("the window's thread stopped for %1 ms").arg(longest)));
    // The hostile rows' text reaches no window: no station could have typed such a call,
    // and a name is shown cut.
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *line = list->topLevelItem(row);
        QVERIFY2(line->text(0).size() <= 32 && line->text(1).size() <= 40, qPrintable(line->text(0).left(40)));
    }
    enter(*w, "K9NEW");
    QVERIFY2(statusLabel(*w)->text().contains("FIRST CHECK-IN"), qPrintable(statusLabel(*w)->text()));
    w->hide();
}

// A shared net is written by the station holding its net control only: a logger's Saves
// leave the history to net control's station, until it takes net control over.
void NetHistoryTest::onlyTheStationHoldingNetControlWritesASharedNet()
{
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"W5ABC", "ANN", "AUSTIN"}, {"N5XYZ", "BOB", "WACO"}, {"**EOF*"}});
    HistoryLocation location;
    location.sqlitePath = home.path() + QStringLiteral("/history.sqlite");
    HistoryService history(location);
    AppServices services = home.services();
    services.history = &history;
    MainWindow w(services, StartupValues(), netControlJoe());
    w.load();
    w.show();
    enter(w, "W5ABC");
    // The server says another station holds net control (this one joined as the logger).
    emit w.sharing().netControlHeld(false);
    home.dialogs.files = {home.folders().sessionFolder() + QStringLiteral("261215.txt")};
    w.menu().saveLog->trigger();
    QVERIFY(history.waitForIdle(10000));
    const QString key = HistoryNet::liveKey(w.journal().net().startedAt);
    {
        HistoryDatabase reader(location);
        QCOMPARE(reader.netCount(), std::optional<qint64>(0));
    }

    // Net control taken over here: this station's Save writes the net.
    emit w.sharing().netControlHeld(true);
    enter(w, "N5XYZ");
    w.menu().saveLog->trigger();
    QVERIFY(history.waitForIdle(10000));
    HistoryDatabase reader(location);
    const std::optional<HistoryNet> saved = reader.net(key);
    QVERIFY2(saved, qPrintable(reader.errorText()));
    QCOMPARE(saved->checkins.size(), w.journal().net().stations.size());
    w.hide();
}

#include "SharedNetWindowsTest.h"

#include "MainWindowParts.h"
#include "PostgresConnection.h"
#include "ModalDialog.h"
#include "StationProcess.h"
#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/NetInfoPanel.h"
#include "app/NetSharingParts.h"
#include "appearance/NoticeBar.h"
#include "checkin/StationLineDelegate.h"
#include "checkin/StationLineMarks.h"
#include "FaultProxy.h"
#include "sessions/SessionLogFile.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryService.h"
#include "journal/NetJournal.h"
#include "roster/Roster.h"
#include "sharing/JoinNetDialog.h"
#include "sharing/ShareNetDialog.h"
#include "sharing/SharedNetLink.h"
#include "widgets/WideCaretLineEdit.h"

#include <QAction>
#include <QDir>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace MainWindowParts;

namespace {

constexpr int Wait = 10000;   // a loaded two-core machine runs the server, both windows and ASan

const QList<QStringList> ClubMembers = {{"K5ABC", "JOE", "MOBILE"},  {"W5ABC", "ANN", "AUSTIN"},
                                        {"N5XYZ", "BOB", "WACO"},    {"KD5AAA", "SUE", "TYLER"},
                                        {"WA5BBB", "TOM", "ENNIS"},  {"**EOF*"}};

// One station: its own home (member file, journal, settings), its own history service on
// the shared server, and its main window.
class Station
{
public:
    Station(const HistoryLocation &location, const QString &operatorCall)
        : history(location), operatorCall_(operatorCall)
    {
        home.writeMembers(ClubMembers);
        open();
    }
    ~Station()
    {
        // Ended without the questions of an orderly end, as a killed program would be.
        window.reset();
    }

    // The program killed and started again on the same computer: what the journal kept
    // is offered back, and the operator answers `answers`.
    void restart(const QList<Dialogs::Button> &answers)
    {
        window.reset();
        home.dialogs.answers = answers;
        open();
        window->offerJournalRestore();
    }

    MainWindow &w() { return *window; }
    NetSharingParts &sharing() { return window->sharing(); }
    void enter(const QString &call)
    {
        QTest::keyClicks(callBox(*window), call);
        QTest::keyClick(callBox(*window), Qt::Key_Return);
    }
    QStringList lines() const
    {
        QStringList lines;
        QListWidget *list = stationsList(*window);
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        return lines;
    }
    QStringList unknowns() const
    {
        QStringList calls;
        QListWidget *list = unknownCalls(*window);
        for (int i = 0; i < list->count(); ++i)
            calls.append(list->item(i)->text());
        return calls;
    }

    TestHome home;
    HistoryService history;
    std::unique_ptr<MainWindow> window;

private:
    void open()
    {
        AppServices services = home.services();
        services.history = &history;
        NetIdentity identity;
        identity.userName = operatorCall_ == QLatin1String("K5ABC") ? QStringLiteral("JOE") : QStringLiteral("LOGGER");
        identity.userCall = operatorCall_;
        // Only net control's operator said YES to being net control at the start.
        identity.userIsNetControl = operatorCall_ == QLatin1String("K5ABC");
        if (identity.userIsNetControl) {
            identity.netControlName = identity.userName;
            identity.netControlCall = identity.userCall;
        }
        window = std::make_unique<MainWindow>(services, StartupValues(), identity);
        window->load();
        if (!identity.userIsNetControl)
            window->showNoNetControl();
        window->show();
    }

    QString operatorCall_;
};

void share(Station &station, const QString &name)
{
    QSignalSpy joined(&station.sharing(), &NetSharingParts::joined);
    whenShown<ShareNetDialog>([name](ShareNetDialog &dialog) {
        dialog.nameBox()->setText(name);
        dialog.accept();
    });
    station.sharing().share();
    QVERIFY(joined.wait(Wait));
}

// Joins the net the Join Net dialog chooses first (the most recent).
void join(Station &station)
{
    QSignalSpy joined(&station.sharing(), &NetSharingParts::joined);
    answerOnceShown<JoinNetDialog>([](JoinNetDialog &dialog) { QTest::keyClick(dialog.list(), Qt::Key_Return); });
    station.sharing().join();
    QVERIFY(joined.wait(Wait));
}

// What a shared net holds alike at every station. Left out, as each station's own: the
// member file's record numbers (each station's file keeps its own order), when this
// station's window began the net, which station it calls net control (each says NET
// CONTROL or ALT NET CONTROL from where it sits), the frequency its own radio reads, and
// its own part in the sharing (its name, its entries not yet confirmed).
JournalNet sharedPart(const JournalNet &net)
{
    JournalNet shared = net;
    for (JournalStation &station : shared.stations)
        station.record = 0;
    shared.startedAt = {};
    shared.netControlHeading.clear();
    shared.netControlCaption.clear();
    shared.frequencyHz = 0;
    shared.mode.clear();
    // Which station this one is, and what it still waits to hear confirmed.
    shared.sharing = {};
    return shared;
}

// Both stations show the same net: lines in one order, figures, unknown calls, and the
// whole net in every shared field (calls, names, times, flags, late marks, rechecks,
// tallies, the last call, traffic).
void verifySameNet(Station &a, Station &b)
{
    QTRY_COMPARE_WITH_TIMEOUT(b.lines(), a.lines(), Wait);
    QCOMPARE(checkinsFigure(b.w())->text(), checkinsFigure(a.w())->text());
    QCOMPARE(b.unknowns(), a.unknowns());
    const JournalNet atA = sharedPart(a.w().journal().net());
    const JournalNet atB = sharedPart(b.w().journal().net());
    QVERIFY(!atA.stations.isEmpty());
    QCOMPARE(atB.stations, atA.stations);
    QCOMPARE(atB.unknownCalls, atA.unknownCalls);
    QCOMPARE(atB.rechecks, atA.rechecks);
    QCOMPARE(atB.traffic, atA.traffic);
    QCOMPARE(atB.lastCallAt, atA.lastCallAt);
    QCOMPARE(atB.powerE, atA.powerE);
    QCOMPARE(atB.powerC, atA.powerC);
    QCOMPARE(atB.duplicates, atA.duplicates);
    QVERIFY(atB == atA);   // and any field added later
}

StationLineMarks marksOf(Station &station, int line)
{
    return stationsList(station.w())->item(line - 1)->data(StationLineDelegate::MarksRole).value<StationLineMarks>();
}

QList<int> pendingLines(Station &station)
{
    QList<int> lines;
    for (int line = 1; line <= stationsList(station.w())->count(); ++line) {
        if (marksOf(station, line).pending)
            lines.append(line);
    }
    return lines;
}

HistoryLocation through(HistoryLocation server, const FaultProxy &proxy)
{
    server.host = QStringLiteral("127.0.0.1");
    server.port = proxy.port();
    return server;
}

QStringList callsOf(const Station &station)
{
    QStringList calls;
    for (const QString &line : station.lines())
        calls.append(line.trimmed().section(u' ', 0, 0));
    return calls;
}

} // namespace

QString SharedNetWindowsTest::freshDatabase()
{
    const QString name = QStringLiteral("shared_%1").arg(++made_);
    if (!server_.createDatabase(name))
        qWarning("%s", qPrintable(server_.errorString()));
    return name;
}

void SharedNetWindowsTest::initTestCase()
{
    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
}


void SharedNetWindowsTest::bothStationsShowEveryEntry()
{
    const HistoryLocation location = server_.location(freshDatabase());
    Station a(location, QStringLiteral("K5ABC"));
    a.enter(QStringLiteral("W5ABC"));
    share(a, QStringLiteral("Monday net"));
    Station b(location, QStringLiteral("N5LOG"));
    join(b);
    // The joiner shows the net as it stood when it was shared; its own net is kept aside.
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(b), (QStringList{"K5ABC", "W5ABC"}), Wait);
    QCOMPARE(QDir(b.home.folders().journalFolder()).entryList({"before-join-*.journal"}).size(), 1);

    a.enter(QStringLiteral("N5XYZ"));
    // On the server before the logger's entries, so the server's order is the one below
    // (entries made at the same moment are the next test's).
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(b), (QStringList{"K5ABC", "W5ABC", "N5XYZ"}), Wait);
    b.enter(QStringLiteral("KD5AAA"));
    b.enter(QStringLiteral("K9UNK"));   // no member: UNKNOWN at both
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(a), (QStringList{"K5ABC", "W5ABC", "N5XYZ", "KD5AAA"}), Wait);
    QTRY_COMPARE_WITH_TIMEOUT(a.unknowns(), QStringList{"K9UNK"}, Wait);
    verifySameNet(a, b);
    QCOMPARE(checkinsFigure(b.w())->text().section(u' ', 0, 0), QStringLiteral("4"));

    // Flags, a POWER press and a traffic listing at one station show at the other.
    stationsList(b.w())->setCurrentRow(2);
    b.w().menu().flagMobile->trigger();
    QTest::keyClick(part<QLabel>(a.w(), "lblPwrE"), Qt::Key_Plus);
    QTest::keyClick(part<QLabel>(b.w(), "lblPwrE"), Qt::Key_Plus);
    QTRY_COMPARE_WITH_TIMEOUT(a.w().journal().net().stations.value(2).flags.codes(), QStringLiteral("M"), Wait);
    QTRY_COMPARE_WITH_TIMEOUT(a.w().journal().net().powerE, 2, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(b.w().journal().net().powerE, 2, Wait);
    QCOMPARE(part<QLabel>(b.w(), "lblPwrE")->text(), QStringLiteral("2"));
    QCOMPARE(b.w().journal().net().stations.value(2).flags.codes(), QStringLiteral("M"));
    verifySameNet(a, b);

    // The look-alikes the logger is reading stay while net control's entries come in.
    b.enter(QStringLiteral("WA5BBC"));
    QVERIFY(suggestions(b.w())->count() > 0);
    a.enter(QStringLiteral("WA5BBB"));
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(b).last(), QStringLiteral("WA5BBB"), Wait);
    QVERIFY(suggestions(b.w())->count() > 0);
    verifySameNet(a, b);
}

void SharedNetWindowsTest::oneCallAtBothAtOnceIsOneDuplicate()
{
    const HistoryLocation location = server_.location(freshDatabase());
    Station a(location, QStringLiteral("K5ABC"));
    share(a, QStringLiteral("Tuesday net"));
    Station b(location, QStringLiteral("N5LOG"));
    join(b);
    // Both enter N5XYZ before either hears from the server: each lists it at once.
    a.enter(QStringLiteral("N5XYZ"));
    b.enter(QStringLiteral("N5XYZ"));
    QCOMPARE(callsOf(a).count("N5XYZ"), 1);
    QCOMPARE(callsOf(b).count("N5XYZ"), 1);
    // The server's order decides: one line, and the later entry a recheck at both.
    QTRY_COMPARE_WITH_TIMEOUT(a.w().journal().net().rechecks.size(), 1, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(b.w().journal().net().rechecks.size(), 1, Wait);
    verifySameNet(a, b);
    QCOMPARE(callsOf(a), (QStringList{"K5ABC", "N5XYZ"}));
    QCOMPARE(a.w().journal().net().stations.last().checkedInAt, b.w().journal().net().stations.last().checkedInAt);
}

void SharedNetWindowsTest::serverRestartLosesAndDoublesNothing()
{
    const HistoryLocation location = server_.location(freshDatabase());
    Station a(location, QStringLiteral("K5ABC"));
    share(a, QStringLiteral("Storm net"));
    Station b(location, QStringLiteral("N5LOG"));
    join(b);
    a.enter(QStringLiteral("W5ABC"));
    verifySameNet(a, b);

    QVERIFY2(server_.stop(), qPrintable(server_.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(!a.sharing().isOnline() && !b.sharing().isOnline(), Wait);
    QVERIFY(a.w().noticeBar().warnings().join(u' ').contains("SHARED NET OFFLINE"));
    // Each station goes on alone meanwhile.
    a.enter(QStringLiteral("N5XYZ"));
    b.enter(QStringLiteral("KD5AAA"));
    b.enter(QStringLiteral("N5XYZ"));
    QCOMPARE(callsOf(a), (QStringList{"K5ABC", "W5ABC", "N5XYZ"}));
    QCOMPARE(callsOf(b), (QStringList{"K5ABC", "W5ABC", "KD5AAA", "N5XYZ"}));

    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(a.sharing().isOnline() && b.sharing().isOnline(), 3 * Wait);
    // Whichever station reached the server first, its entries come first at both; the
    // other's N5XYZ is a recheck, not a second line.
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(a).size(), 4, 3 * Wait);
    verifySameNet(a, b);
    QStringList calls = callsOf(a);
    calls.sort();
    QCOMPARE(calls, (QStringList{"K5ABC", "KD5AAA", "N5XYZ", "W5ABC"}));
    QCOMPARE(a.w().journal().net().rechecks.size(), 1);
    QVERIFY(a.w().noticeBar().warnings().join(u' ').indexOf("SHARED NET OFFLINE") < 0);
    // The journal on disk holds the net as shown.
    QVERIFY(b.w().journal().waitUntilDurable(Wait));
    QCOMPARE(b.w().journal().net().stations.size(), 4);
}

void SharedNetWindowsTest::lateJoinerAndTakeOverAfterAStationIsGone()
{
    const HistoryLocation location = server_.location(freshDatabase());
    auto a = std::make_unique<Station>(location, QStringLiteral("K5ABC"));
    share(*a, QStringLiteral("Wednesday net"));
    a->enter(QStringLiteral("W5ABC"));
    a->enter(QStringLiteral("K9UNK"));
    QTest::keyClick(part<QLabel>(a->w(), "lblPwrC"), Qt::Key_Plus);
    Station b(location, QStringLiteral("N5LOG"));
    join(b);
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(b), (QStringList{"K5ABC", "W5ABC"}), Wait);
    QTRY_COMPARE_WITH_TIMEOUT(b.unknowns(), QStringList{"K9UNK"}, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(part<QLabel>(b.w(), "lblPwrC")->text(), QStringLiteral("1"), Wait);
    // Net control's station is shown net control at the logger.
    QCOMPARE(netInfo(b.w())->netControlHeading(), QStringLiteral("ALT NET CONTROL"));
    QVERIFY(netControlLabel(b.w())->text().contains("K5ABC"));

    // Net control's computer fails; its last entry had reached the server.
    QVERIFY(a->w().sharing().link()->waitUntilSent(Wait));
    a.reset();
    b.enter(QStringLiteral("N5XYZ"));
    QVERIFY(b.w().menu().fileMenu->findChild<QAction *>(QStringLiteral("mnuFileTakeOverNet"))->isEnabled());
    b.w().menu().fileMenu->findChild<QAction *>(QStringLiteral("mnuFileTakeOverNet"))->trigger();
    QCOMPARE(netInfo(b.w())->netControlHeading(), QStringLiteral("NET CONTROL"));
    QCOMPARE(netControlLabel(b.w())->text(), QStringLiteral("LOGGER   N5LOG"));
    // The net's history on the server names the station that has net control now.
    b.home.dialogs.files = {b.home.folders().sessionFolder() + QStringLiteral("261216.txt")};
    b.w().menu().saveLog->trigger();
    QVERIFY(b.history.waitForIdle(Wait));
    {
        HistoryDatabase reader(location);
        const std::optional<HistoryNet> saved = reader.net(HistoryNet::liveKey(b.w().journal().net().startedAt));
        QVERIFY2(saved, qPrintable(reader.errorText()));
        QCOMPARE(saved->netControlCall, QStringLiteral("N5LOG"));
        QCOMPARE(saved->netControlName, QStringLiteral("LOGGER"));
    }

    // A third station joins late and rebuilds the whole net from the server.
    Station c(location, QStringLiteral("W5LAT"));
    join(c);
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(c), (QStringList{"K5ABC", "W5ABC", "N5XYZ"}), Wait);
    QCOMPARE(c.unknowns(), QStringList{"K9UNK"});
    QCOMPARE(netInfo(c.w())->netControlHeading(), QStringLiteral("ALT NET CONTROL"));
    QCOMPARE(netControlLabel(c.w())->text(), netControlLabel(b.w())->text());
    verifySameNet(b, c);
}

void SharedNetWindowsTest::memberChangesReachTheOtherStation()
{
    const HistoryLocation location = server_.location(freshDatabase());
    Station a(location, QStringLiteral("K5ABC"));
    share(a, QStringLiteral("Thursday net"));
    Station b(location, QStringLiteral("N5LOG"));
    join(b);
    Roster &atA = a.w().session().roster();
    Roster &atB = b.w().session().roster();
    QVERIFY(atA.addMember(QStringLiteral("N0NEW"), QStringLiteral("NED"), QStringLiteral("TROY")).outcome != AddOutcome::Failed);
    QVERIFY(atA.renameMember(QStringLiteral("WA5BBB"), QStringLiteral("WA5BBC")).ok());
    QTRY_VERIFY_WITH_TIMEOUT(atB.findCall(QStringLiteral("N0NEW")) != 0, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(atB.findCall(QStringLiteral("WA5BBC")) != 0, Wait);
    QCOMPARE(atB.findCall(QStringLiteral("WA5BBB")), 0);
    // So N0NEW is a member, not an UNKNOWN, when the logger enters it.
    b.enter(QStringLiteral("N0NEW"));
    QVERIFY(b.unknowns().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(a).last(), QStringLiteral("N0NEW"), Wait);

    // Both edit one member at once: the later stands at both, and the loser is told.
    QVERIFY(atA.updateMember(QStringLiteral("N5XYZ"), QStringLiteral("ROBERT"), QStringLiteral("WACO")).ok());
    QVERIFY(atB.updateMember(QStringLiteral("N5XYZ"), QStringLiteral("BOB"), QStringLiteral("DALLAS")).ok());
    QTRY_COMPARE_WITH_TIMEOUT(atA.slot(atA.findCall("N5XYZ")).qth, atB.slot(atB.findCall("N5XYZ")).qth, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(atA.slot(atA.findCall("N5XYZ")).name, atB.slot(atB.findCall("N5XYZ")).name, Wait);
    const QString told = a.w().noticeBar().warnings().join(u' ') + b.w().noticeBar().warnings().join(u' ');
    QVERIFY2(told.contains("MEMBER CHANGED AT TWO STATIONS"), qPrintable(told));
    // The member files on disk hold what both rosters show.
    QCOMPARE(a.home.memberBytes(), b.home.memberBytes());
}

void SharedNetWindowsTest::hostileRowsHurtNoStation()
{
    const QString database = freshDatabase();
    const HistoryLocation location = server_.location(database);
    Station a(location, QStringLiteral("K5ABC"));
    share(a, QStringLiteral("Friday net"));
    Station b(location, QStringLiteral("N5LOG"));
    join(b);
    const QByteArray membersBefore = b.home.memberBytes();
    {
        PostgresConnection side(server_, database);
        QVERIFY2(side.isOpen(), qPrintable(side.error()));
        const QStringList rows = {
            // Bytes that are no event, a member change naming a path, a huge subject,
            // a kind no station makes.
            "('h1', 'EVIL', 'net', '', '\\x02ffffffff'::bytea)",
            "('h2', 'EVIL', 'member', '', convert_to('{\"before\":{\"call\":\"\",\"name\":\"\",\"qth\":\"\"},"
            "\"after\":{\"call\":\"../../x\",\"name\":\"\",\"qth\":\"\"}}', 'UTF8'))",
            "('h3', 'EVIL', 'net', repeat('x', 100000), '\\x01'::bytea)",
            "('h4', 'EVIL', 'shell', '', '\\x01'::bytea)",
        };
        for (const QString &row : rows) {
            QVERIFY2(side.exec(QStringLiteral("INSERT INTO kestrelo_shared_events (net_id, event_id, station, kind, subject, body) "
                                              "SELECT max(net_id), v.* FROM kestrelo_shared_nets, (VALUES %1) AS v "
                                              "GROUP BY v.column1, v.column2, v.column3, v.column4, v.column5").arg(row)),
                     qPrintable(side.error()));
        }
        QVERIFY(side.exec(QStringLiteral("SELECT pg_notify('kestrelo_net', max(net_id)::text) FROM kestrelo_shared_nets")));
    }
    // The good entry after them arrives; nothing of the hostile rows is taken.
    a.enter(QStringLiteral("W5ABC"));
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(b), (QStringList{"K5ABC", "W5ABC"}), Wait);
    QCOMPARE(b.home.memberBytes(), membersBefore);
    verifySameNet(a, b);
    b.enter(QStringLiteral("N5XYZ"));
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(a).last(), QStringLiteral("N5XYZ"), Wait);
}

void SharedNetWindowsTest::shareNeedsThePostgresHistory()
{
    TestHome home;
    home.writeMembers(ClubMembers);
    HistoryLocation location;
    location.sqlitePath = home.path() + QStringLiteral("/history.sqlite");
    HistoryService history(location);
    AppServices services = home.services();
    services.history = &history;
    MainWindow w(services, StartupValues(), NetIdentity());
    w.load();
    home.dialogs.answers = {Dialogs::Button::Ok};
    w.sharing().share();
    QCOMPARE(home.dialogs.asked.size(), 1);
    QVERIFY(home.dialogs.asked.first().text.contains("PostgreSQL"));
    QVERIFY(!w.sharing().isShared());
}

// A station cut off (its connection held open, nothing passing) goes on: its entries show
// at once with their marks, it says it is offline; killed and started again, it offers
// the net back and joins it again, and the other station gets every entry, once.
void SharedNetWindowsTest::aStationKilledWhileCutOffRejoinsWithEveryEntry()
{
    const HistoryLocation server = server_.location(freshDatabase());
    FaultProxy proxy(quint16(server.port));
    QVERIFY(proxy.port() != 0);
    Station a(server, QStringLiteral("K5ABC"));
    share(a, QStringLiteral("Cut cable net"));
    Station b(through(server, proxy), QStringLiteral("N5LOG"));
    join(b);
    a.enter(QStringLiteral("W5ABC"));
    verifySameNet(a, b);
    QVERIFY(pendingLines(b).isEmpty());

    proxy.freeze();
    b.enter(QStringLiteral("N5XYZ"));
    b.enter(QStringLiteral("KD5AAA"));
    QCOMPARE(callsOf(b), (QStringList{"K5ABC", "W5ABC", "N5XYZ", "KD5AAA"}));
    QCOMPARE(pendingLines(b), (QList<int>{3, 4}));
    // The mark is beside the line and read out with it, never in the line's text.
    QVERIFY(!stationsList(b.w())->item(2)->text().contains("PENDING"));
    QVERIFY(marksOf(b, 3).words({}).contains("not yet on the shared net's server"));
    QTRY_VERIFY_WITH_TIMEOUT(!b.sharing().isOnline(), 25000);
    QVERIFY(b.w().noticeBar().warnings().join(u' ').contains("SHARED NET OFFLINE"));
    a.enter(QStringLiteral("WA5BBB"));

    // Killed while cut off; started again while the link is still down, then it returns.
    b.restart({Dialogs::Button::Yes, Dialogs::Button::Yes});
    QCOMPARE(b.home.dialogs.asked.size(), 2);
    QVERIFY(b.home.dialogs.asked.at(0).text.contains("Shared as: \"Cut cable net\" (2 of this station's entries"));
    QVERIFY(b.home.dialogs.asked.at(1).text.contains("2 of this station's entries"));
    QVERIFY(b.sharing().isShared());
    QCOMPARE(callsOf(b), (QStringList{"K5ABC", "W5ABC", "N5XYZ", "KD5AAA"}));
    proxy.pass();
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(a), (QStringList{"K5ABC", "W5ABC", "WA5BBB", "N5XYZ", "KD5AAA"}), 3 * Wait);
    verifySameNet(a, b);
    QTRY_VERIFY_WITH_TIMEOUT(pendingLines(b).isEmpty(), Wait);
    QVERIFY(b.w().journal().waitUntilDurable(Wait));
    QTRY_VERIFY_WITH_TIMEOUT(b.w().journal().net().sharing.unconfirmed.isEmpty(), Wait);
}

void SharedNetWindowsTest::joiningWithOwnCheckinsAsks_data()
{
    QTest::addColumn<bool>("bringIn");
    QTest::newRow("brought in") << true;
    QTest::newRow("kept aside") << false;
}

// A station that holds check-ins of its own is asked before joining: brought in, they are
// its entries in the shared net (a station already there a recheck); kept aside, a
// session log of them waits in the journal folder, and the operator is told where.
void SharedNetWindowsTest::joiningWithOwnCheckinsAsks()
{
    QFETCH(bool, bringIn);
    const HistoryLocation location = server_.location(freshDatabase());
    Station a(location, QStringLiteral("K5ABC"));
    a.enter(QStringLiteral("W5ABC"));
    share(a, QStringLiteral("Saturday net"));
    Station b(location, QStringLiteral("N5LOG"));
    b.enter(QStringLiteral("N5XYZ"));
    b.enter(QStringLiteral("W5ABC"));
    b.home.dialogs.answers = {bringIn ? Dialogs::Button::Yes : Dialogs::Button::No};
    join(b);
    QCOMPARE(b.home.dialogs.asked.size(), 1);
    QVERIFY(b.home.dialogs.asked.first().text.contains("2 check-in(s)"));
    QCOMPARE(b.home.dialogs.asked.first().buttons, Dialogs::Buttons::YesNoCancel);

    if (bringIn) {
        QTRY_COMPARE_WITH_TIMEOUT(callsOf(a), (QStringList{"K5ABC", "W5ABC", "N5XYZ"}), Wait);
        verifySameNet(a, b);
        QCOMPARE(a.w().journal().net().rechecks.size(), 1);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(b), (QStringList{"K5ABC", "W5ABC"}), Wait);
    QCOMPARE(callsOf(a), (QStringList{"K5ABC", "W5ABC"}));
    QTRY_COMPARE_WITH_TIMEOUT(QDir(b.home.folders().journalFolder()).entryList({"before-join-*.log"}).size(), 1, Wait);
    const QStringList logs = QDir(b.home.folders().journalFolder()).entryList({"before-join-*.log"});
    QTRY_VERIFY_WITH_TIMEOUT(b.w().noticeBar().warnings().join(u' ').contains(logs.first()), Wait);
    const SessionLogReading kept = SessionLogFile::read(b.home.folders().journalFolder() + u'/' + logs.first());
    QCOMPARE(kept.log.stations.size(), 2);
    QVERIFY(kept.log.stations.first().startsWith(" N5XYZ"));
}

namespace {

// Every file under `folder` that holds `secret`.
QStringList filesHolding(const QString &folder, const QByteArray &secret)
{
    QStringList holding;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
            holding.append(file.fileName());
    }
    return holding;
}

} // namespace

// A server that asks for a password (scram-sha-256) at the run's first connection: the
// operator is asked in the server's words, and the password serves the history and the
// shared net alike, written nowhere.
void SharedNetWindowsTest::aPasswordAskedAtTheFirstConnectionServesHistoryAndSharing()
{
    const QString database = freshDatabase();
    {
        PostgresConnection owner(server_, database);
        QVERIFY2(owner.exec(QStringLiteral("GRANT CREATE, USAGE ON SCHEMA public TO %1").arg(PostgresServer::guardedUser())),
                 qPrintable(owner.error()));
    }
    HistoryLocation location = server_.location(database);
    location.user = PostgresServer::guardedUser();
    Station a(location, QStringLiteral("K5ABC"));
    a.home.dialogs.passwordAnswers = {PostgresServer::guardedPassword()};
    a.w().offerJournalRestore();
    QTRY_COMPARE_WITH_TIMEOUT(a.home.dialogs.asked.size(), 1, Wait);
    QVERIFY2(a.home.dialogs.asked.first().text.contains("no password supplied"),
             qPrintable(a.home.dialogs.asked.first().text));
    QCOMPARE(a.history.location().password, PostgresServer::guardedPassword());

    share(a, QStringLiteral("Guarded net"));
    a.enter(QStringLiteral("W5ABC"));
    QVERIFY(a.sharing().link()->waitUntilSent(Wait));
    a.home.dialogs.files = {a.home.folders().sessionFolder() + QStringLiteral("261219.txt")};
    a.w().menu().saveLog->trigger();
    QVERIFY(a.history.waitForIdle(Wait));
    location.password = PostgresServer::guardedPassword();
    HistoryDatabase reader(location);
    QCOMPARE(reader.netCount(), std::optional<qint64>(1));
    QCOMPARE(a.home.dialogs.asked.size(), 1);   // asked once

    QVERIFY(a.w().journal().waitUntilDurable(Wait));
    const QStringList holding = filesHolding(a.home.path(), PostgresServer::guardedPassword().toUtf8());
    QVERIFY2(holding.isEmpty(), qPrintable(holding.join(u' ')));
}

namespace {

// Asks the station process for its state until `done` holds or the time runs out; the last state.
QStringList stateUntil(StationProcess &station, const std::function<bool(const QStringList &)> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QStringList state;
    do {
        state = station.ask(QStringLiteral("state"), 5000).split(u' ');
        if (state.size() == 3 && done(state))
            break;
        QTest::qWait(200);
    } while (!deadline.hasExpired());
    return state;
}

} // namespace

// A station program killed (SIGKILL) while its link is cut: started again, it offers the
// net back, joins again (Enter to both questions) and sends what the server never had;
// both stations end with every entry, once.
void SharedNetWindowsTest::aProgramKilledWhileCutOffKeepsEveryEntry()
{
    const HistoryLocation server = server_.location(freshDatabase());
    FaultProxy proxy(quint16(server.port));
    QVERIFY(proxy.port() != 0);
    Station a(server, QStringLiteral("K5ABC"));
    share(a, QStringLiteral("Killed station net"));
    a.enter(QStringLiteral("W5ABC"));
    TestHome home;
    home.writeMembers(ClubMembers);
    StationProcess b(home.path(), through(server, proxy), QStringLiteral("N5LOG"));
    QString error;
    QVERIFY2(b.start(StationProcess::Start::Join, &error), qPrintable(error));
    const auto calls = [](const QString &list) { return [list](const QStringList &s) { return s.at(1) == list; }; };
    QCOMPARE(stateUntil(b, calls("K5ABC,W5ABC"), Wait).value(1), QStringLiteral("K5ABC,W5ABC"));

    proxy.freeze();
    QVERIFY(!b.ask(QStringLiteral("enter N5XYZ"), Wait).isNull());
    QVERIFY(!b.ask(QStringLiteral("enter KD5AAA"), Wait).isNull());
    QCOMPARE(stateUntil(b, calls("K5ABC,W5ABC,N5XYZ,KD5AAA"), Wait).value(2), QStringLiteral("3,4"));
    QCOMPARE(stateUntil(b, [](const QStringList &s) { return s.at(0) == "0"; }, 25000).value(0), QStringLiteral("0"));
    a.enter(QStringLiteral("WA5BBB"));

    b.kill();
    QVERIFY2(b.start(StationProcess::Start::Restart, &error), qPrintable(error));
    proxy.pass();
    QTRY_COMPARE_WITH_TIMEOUT(callsOf(a), (QStringList{"K5ABC", "W5ABC", "WA5BBB", "N5XYZ", "KD5AAA"}), 3 * Wait);
    const QStringList atB = stateUntil(b, [](const QStringList &s) { return s.at(2) == "-" && s.at(1).count(u',') == 4; },
                                       3 * Wait);
    QCOMPARE(atB.value(1), callsOf(a).join(u','));
    QCOMPARE(atB.value(2), QStringLiteral("-"));
}

// One shared net, one history row, written by net control's station: the logger's Saves
// write nothing, and after net control's end, counted in the month, neither the logger's
// Save nor its end with No changes the row.
void SharedNetWindowsTest::theHistoryKeepsNetControlsCountedEnd()
{
    const HistoryLocation location = server_.location(freshDatabase());
    Station a(location, QStringLiteral("K5ABC"));
    share(a, QStringLiteral("Friday net"));
    Station b(location, QStringLiteral("N5LOG"));
    join(b);
    a.enter(QStringLiteral("W5ABC"));
    b.enter(QStringLiteral("N5XYZ"));
    verifySameNet(a, b);
    const QString key = HistoryNet::liveKey(a.w().journal().net().startedAt);
    QCOMPARE(HistoryNet::liveKey(b.w().journal().net().startedAt), key);

    b.home.dialogs.files = {b.home.folders().sessionFolder() + QStringLiteral("261218.txt")};
    b.w().menu().saveLog->trigger();
    QVERIFY(b.history.waitForIdle(Wait));
    QCOMPARE(HistoryDatabase(location).netCount(), std::optional<qint64>(0));

    a.home.dialogs.files = {a.home.folders().sessionFolder() + QStringLiteral("261218.txt")};
    a.w().menu().saveLog->trigger();
    a.home.dialogs.answers = {Dialogs::Button::Yes};
    a.w().close();
    QVERIFY(a.history.waitForIdle(Wait));
    HistoryDatabase reader(location);
    const std::optional<HistoryNet> ended = reader.net(key);
    QVERIFY2(ended, qPrintable(reader.errorText()));
    QVERIFY(ended->endedAt.isValid());
    QVERIFY(ended->countedInMonth);
    const qsizetype stations = ended->checkins.size();
    QCOMPARE(stations, a.w().journal().net().stations.size());

    b.enter(QStringLiteral("KD5AAA"));
    b.w().menu().saveLog->trigger();
    b.home.dialogs.answers = {Dialogs::Button::No};
    b.w().close();
    QVERIFY(b.history.waitForIdle(Wait));
    const std::optional<HistoryNet> after = reader.net(key);
    QVERIFY2(after, qPrintable(reader.errorText()));
    QCOMPARE(after->endedAt, ended->endedAt);
    QVERIFY(after->countedInMonth);
    QCOMPARE(after->checkins.size(), stations);
    QCOMPARE(reader.netCount(), std::optional<qint64>(1));
}

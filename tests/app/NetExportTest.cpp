#include "NetExportTest.h"

#include "FileSizeLimit.h"
#include "MainWindowParts.h"
#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/NetExportCommands.h"
#include "app/NetIdentity.h"
#include "app/StartupValues.h"
#include "appearance/NoticeBar.h"
#include "exports/AdifReader.h"
#include "exports/Ics309Dialog.h"
#include "exports/NetReportWindow.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryService.h"
#include "platform/FileSizeSignal.h"
#include "journal/NetJournal.h"
#include "traffic/TrafficWindow.h"
#include "widgets/WideCaretLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace MainWindowParts;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A traffic net of the evening: flags typed and keyed, a relay, two listings (one passed),
// the last call and a late check-in, and a recheck. Net control is K5ABC.
class AresNet
{
public:
    AresNet() : location(locationIn(home)), history(location)
    {
        home.writeMembers({{"K5ABC", "JOE", "MOBILE"},
                           {"W5ABC", "ANN", "AUSTIN"},
                           {"N5XYZ", "BOB \"BUD\", JR", "WACO"},
                           {"KA5ABX", "=CMD()", "SAN ANGELO"},
                           {"**EOF*"}});
        AppServices services = home.services();
        services.history = &history;
        NetIdentity identity;
        identity.userName = QStringLiteral("JOE");
        identity.userCall = QStringLiteral("K5ABC");
        identity.netControlName = QStringLiteral("JOE");
        identity.netControlCall = QStringLiteral("K5ABC");
        window = std::make_unique<MainWindow>(services, StartupValues(), identity);
        window->load();
        window->show();
        window->offerJournalRestore();

        enter(QStringLiteral("w5abc /m /t"));
        step(2);
        enter(QStringLiteral("N5XYZ /R KA5ABX"));
        step(3);
        listTraffic(QStringLiteral("W5ABC"), QStringLiteral("P"), QStringLiteral("DALLAS"), QStringLiteral("2"),
                    QStringLiteral("12 13"));
        listTraffic(QStringLiteral("N5XYZ"), QStringLiteral("ROUTINE"), QStringLiteral("WACO"), QStringLiteral("1"), {});
        step(4);
        TrafficWindow *traffic = window->findChild<TrafficWindow *>();
        traffic->table()->setCurrentCell(0, 0);   // the PRIORITY listing, first in the list
        traffic->togglePassed();
        window->menu().lastCall->trigger();
        step(5);
        enter(QStringLiteral("KA5ABX"));
        step(6);
        enter(QStringLiteral("W5ABC"));
    }

    static HistoryLocation locationIn(const TestHome &home)
    {
        HistoryLocation location;
        location.sqlitePath = home.path() + QStringLiteral("/history.sqlite");
        return location;
    }

    void step(int minutes) { home.clock.time = QDateTime(QDate(2026, 12, 15), QTime(19, minutes)); }

    void enter(const QString &typed)
    {
        QTest::keyClicks(callBox(*window), typed);
        QTest::keyClick(callBox(*window), Qt::Key_Return);
    }

    void listTraffic(const QString &station, const QString &precedence, const QString &destination,
                     const QString &count, const QString &numbers)
    {
        TrafficWindow *traffic = window->findChild<TrafficWindow *>();
        traffic->stationBox()->setText(station);
        traffic->precedenceBox()->setText(precedence);
        traffic->destinationBox()->setText(destination);
        traffic->countBox()->setText(count);
        traffic->messageNumbersBox()->setText(numbers);
        QVERIFY(traffic->listTyped());
    }

    // Runs the export command and waits until its file is written or refused.
    QList<QVariant> runExport(QAction *command, const QString &path)
    {
        auto *exports = window->findChild<NetExportCommands *>();
        QSignalSpy done(exports, &NetExportCommands::exported);
        home.dialogs.files = {path};
        command->trigger();
        if (!done.wait(20000))
            return {};
        return done.first();
    }

    TestHome home;
    HistoryLocation location;
    HistoryService history;
    std::unique_ptr<MainWindow> window;
};

QStringList adifCalls(const AdifFile &file, const QString &field)
{
    QStringList values;
    for (const AdifFields &record : file.records)
        values << QString::fromLatin1(record.value(QStringLiteral("CALL"))) + u'=' + QString::fromLatin1(record.value(field));
    return values;
}

} // namespace

void NetExportTest::aresNetExportsMatchTheNet()
{
    AresNet net;

    // The net report, at any time.
    net.window->menu().netReport->trigger();
    QVERIFY(net.history.waitForIdle(10000));
    QTRY_VERIFY(net.window->findChild<NetExportCommands *>()->netReportWindow());
    const QString report = net.window->findChild<NetExportCommands *>()->netReportWindow()->reportText();
    for (const char *line : {"QNI: 4", "QTC: 3", "Late check-ins: 1 (KA5ABX)", "Rechecks: 1", "Relays: 1"})
        QVERIFY2(report.contains(QLatin1String(line)), line);

    // ADIF: read back strictly, one record per station but net control.
    const QString adi = net.home.path() + QStringLiteral("/net.adi");
    const QList<QVariant> adifDone = net.runExport(net.window->menu().exportAdif, adi);
    QCOMPARE(adifDone.value(1).toString(), QString());
    QString error;
    const std::optional<AdifFile> adif = AdifReader::read(fileBytes(adi), &error);
    QVERIFY2(adif, qPrintable(error));
    QCOMPARE(adifCalls(*adif, QStringLiteral("NET_FLAGS")), (QStringList{"W5ABC=MT", "N5XYZ=R", "KA5ABX="}));
    QCOMPARE(adifCalls(*adif, QStringLiteral("NET_RELAY")), (QStringList{"W5ABC=", "N5XYZ=KA5ABX", "KA5ABX="}));
    QCOMPARE(adifCalls(*adif, QStringLiteral("NET_LATE")), (QStringList{"W5ABC=", "N5XYZ=", "KA5ABX=Y"}));
    QCOMPARE(adifCalls(*adif, QStringLiteral("STATION_CALLSIGN")),
             (QStringList{"W5ABC=K5ABC", "N5XYZ=K5ABC", "KA5ABX=K5ABC"}));
    QCOMPARE(adif->records.at(1).value(QStringLiteral("NAME")), QByteArray("BOB \"BUD\", JR"));

    // The exports came from the history: the net is there with its flags and traffic.
    {
        HistoryDatabase reader(net.location);
        const std::optional<HistoryNet> stored = reader.net(HistoryNet::liveKey(net.window->journal().net().startedAt));
        QVERIFY2(stored, qPrintable(reader.errorText()));
        QCOMPARE(stored->traffic.size(), 2);
        QCOMPARE(stored->rechecks.size(), 1);
        QCOMPARE(stored->checkins.at(1).flags.toText(), QStringLiteral("MT"));
    }

    // ICS 309: the questions are answered with Enter; the PDF and its CSV are written.
    const QString pdf = net.home.path() + QStringLiteral("/net-ics309.pdf");
    // The questions come once the history has given the net back.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        if (auto *dialog = qobject_cast<Ics309Dialog *>(QApplication::activeModalWidget())) {
            answer.stop();
            QTest::keyClick(dialog, Qt::Key_Return);
        }
    });
    answer.start(20);
    const QList<QVariant> icsDone = net.runExport(net.window->menu().exportIcs309, pdf);
    QCOMPARE(icsDone.value(1).toString(), QString());
    QVERIFY(fileBytes(pdf).startsWith("%PDF-"));
    const QString csv = QString::fromUtf8(fileBytes(net.home.path() + QStringLiteral("/net-ics309.csv")));
    const QStringList rows = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The header, the net opened, three check-ins, two listings, one passing and the recheck.
    QCOMPARE(rows.size(), 9);
    QVERIFY(rows.at(0).endsWith(QStringLiteral("Time,From,Msg #,To,Subject")));
    QCOMPARE(rows.filter(QStringLiteral("Traffic listed")).size(), 2);
    QCOMPARE(rows.filter(QStringLiteral("12 13")).size(), 2);
    QCOMPARE(rows.filter(QStringLiteral("K5ABC")).size(), 8);

    // At the net's end its report is kept, to be sent afterwards.
    net.step(40);
    net.home.dialogs.answers = {Dialogs::Button::No, Dialogs::Button::Yes};
    net.window->close();
    const QString kept = fileBytes(NetExportCommands::netReportFolder() + QStringLiteral("net-report-20261215-1900.txt"));
    QVERIFY2(kept.contains(QStringLiteral("QNI: 4\n")), qPrintable(kept));
    QVERIFY(kept.contains(QStringLiteral("(40 minutes)")));
}

void NetExportTest::fullDiskKeepsTheEarlierIcs309()
{
    FileSizeSignal::ignore();   // as at the program's start
    AresNet net;
    const QString pdf = net.home.path() + QStringLiteral("/net-ics309.pdf");
    const QByteArray old = "%PDF-1.4 last week's log";
    {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        if (auto *dialog = qobject_cast<Ics309Dialog *>(QApplication::activeModalWidget())) {
            answer.stop();
            QTest::keyClick(dialog, Qt::Key_Return);
        }
    });
    answer.start(20);
    QList<QVariant> done;
    {
        // A disk with room for no more than the old file.
        const FileSizeLimit limit(old.size());
        done = net.runExport(net.window->menu().exportIcs309, pdf);
    }
    QVERIFY(done.value(1).toString().contains(QStringLiteral("File too large")));
    QCOMPARE(fileBytes(pdf), old);
    QVERIFY(!QFile::exists(net.home.path() + QStringLiteral("/net-ics309.csv")));
    // Told in the notice bar, which takes no key: the only box was the ICS-309 question.
    // (The full disk stops the journal too, which the bar tells as well.)
    QCOMPARE(net.home.dialogs.asked.size(), 0);
    const QStringList told = net.window->noticeBar().warnings();
    QVERIFY2(told.filter(QStringLiteral("the net could not be exported to %1.").arg(pdf)).size() == 1,
             qPrintable(told.join(u'\n')));
    // The net goes on.
    net.enter(QStringLiteral("K5ABC"));
    QCOMPARE(net.window->journal().net().stations.size(), 4);
}

void NetExportTest::exportThatCannotBeWrittenIsTold()
{
    AresNet net;
    const QString path = net.home.path() + QStringLiteral("/no such folder/net.adi");
    const QList<QVariant> done = net.runExport(net.window->menu().exportAdif, path);
    QVERIFY(!done.value(1).toString().isEmpty());
    QCOMPARE(net.home.dialogs.asked.size(), 0);
    QCOMPARE(net.window->noticeBar().warnings().size(), 1);
    QVERIFY(net.window->noticeBar().warnings().first().contains(QStringLiteral("could not be exported")));
    // The net goes on.
    net.enter(QStringLiteral("K5ABC"));
    QCOMPARE(net.window->journal().net().stations.size(), 4);
}

// A history that answers late (a server that froze, then came back): Net Report shows at
// once and Export ADIF asks for its file at once; what the history gives back later fills
// the report and writes the file, and no window or question opens while calls are typed.
void NetExportTest::aSlowHistoryOpensNothingLate()
{
    AresNet net;
    QVERIFY(net.history.waitForIdle(20000));
    QSemaphore held;
    net.history.run<int>([&held](HistoryDatabase &) {
        held.acquire();
        return 0;
    }, {});

    net.window->menu().netReport->trigger();
    auto *exports = net.window->findChild<NetExportCommands *>();
    QVERIFY(exports->netReportWindow() && exports->netReportWindow()->isVisible());
    exports->netReportWindow()->close();

    const QString path = net.home.path() + QStringLiteral("/late.adi");
    QSignalSpy done(exports, &NetExportCommands::exported);
    net.home.dialogs.files = {path};
    net.window->menu().exportAdif->trigger();
    QVERIFY(net.home.dialogs.files.isEmpty());   // the file was asked for at once
    QVERIFY(!QFile::exists(path));

    net.window->activateWindow();
    net.enter(QStringLiteral("K5ABC"));
    held.release();
    QVERIFY(done.wait(20000));
    QCOMPARE(done.first().value(1).toString(), QString());
    QVERIFY(QFile::exists(path));
    net.enter(QStringLiteral("W5ABC"));
    QCOMPARE(net.window->journal().net().stations.size(), 4);
    QVERIFY(!exports->netReportWindow() || !exports->netReportWindow()->isVisible());
    QCOMPARE(net.home.dialogs.asked.size(), 0);
}

#include "NetHistoryTest.h"

#include "MainWindowParts.h"
#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryService.h"
#include "journal/NetJournal.h"
#include "widgets/WideCaretLineEdit.h"

#include <QAction>
#include <QTest>

using namespace MainWindowParts;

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
        QCOMPARE(ann, (HistoryCheckin{"W5ABC", "ANN", "AUSTIN", listed.at(listed.size() - 2).checkedInAt, true}));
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

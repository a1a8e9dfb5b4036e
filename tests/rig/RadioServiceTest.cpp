/*
 * Exercises RadioService against a rigctld run by RigctldServer. Each test builds a service from
 * RigSettings, watches readingReady and radioSilent with QSignalSpy, and checks current() as the
 * server is tuned, stopped, frozen or never started. The shared server_ is started once in
 * initTestCase and retuned by the tests that use it; tests that stop or freeze a server make their
 * own. A RadioReading compares frequency, mode and a flag that is true for values read from the
 * radio and false for the settings' own values.
 */
#include "RadioServiceTest.h"

#include "rig/RadioService.h"
#include "rig/RigctldReader.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// A short poll interval, so silence and recovery show within a few hundred milliseconds; later
// waits are multiples of it.
constexpr int quickPollMs = 40;
// Upper bound for any one wait on a signal. A passing test returns as soon as the signal comes, so
// only a failure pays the full wait.
constexpr int answerWithinMs = 10000;

// Settings that read the radio at host:port. Until an answer comes, current() falls back to
// 3,940,000 Hz LSB.
RigSettings fromRadio(const QString &host, int port)
{
    RigSettings settings;
    settings.frequencyHz = 3'940'000;
    settings.mode = QStringLiteral("LSB");
    settings.fromRadio = true;
    settings.host = host;
    settings.port = port;
    return settings;
}

RadioReading lastOf(const QSignalSpy &spy)
{
    return spy.last().at(0).value<RadioReading>();
}

} // namespace

void RadioServiceTest::initTestCase()
{
    // A QSKIP in initTestCase skips every test in the class, since each one needs rigctld.
    if (!RigctldServer::isInstalled())
        QSKIP("rigctld is not installed (Debian package libhamlib-utils): run scripts/install-deps test");
    QVERIFY2(server_.start(), qPrintable(server_.errorString()));
}

void RadioServiceTest::settingsServeWhenNotReadingTheRadio()
{
    QVERIFY2(server_.tune(14'250'000, QStringLiteral("USB")), qPrintable(server_.errorString()));
    RigSettings byHand = fromRadio(server_.host(), server_.port());
    byHand.fromRadio = false;
    RadioService radio(byHand);
    QSignalSpy readings(&radio, &RadioService::readingReady);

    radio.readNow();
    QVERIFY(!radio.isReading());
    QCOMPARE(radio.current(), (RadioReading{3'940'000, QStringLiteral("LSB"), false}));
    // Gives any stray read 200 ms to show; none may come while reading is off.
    QTest::qWait(5 * quickPollMs);
    QCOMPARE(readings.count(), 0);
}

void RadioServiceTest::readingArrivesOnTheOwnersThreadWithoutWaiting()
{
    QVERIFY2(server_.tune(14'250'000, QStringLiteral("USB")), qPrintable(server_.errorString()));
    RadioService radio(fromRadio(server_.host(), server_.port()));
    QThread *delivered = nullptr;
    // Records the thread that delivers the signal, so it can be compared with the test's own
    // thread once the answer comes.
    connect(&radio, &RadioService::readingReady, this, [&delivered] { delivered = QThread::currentThread(); });
    QSignalSpy readings(&radio, &RadioService::readingReady);
    QSignalSpy silent(&radio, &RadioService::radioSilent);

    // Made with the radio to read, the service has asked already and has no answer yet.
    QVERIFY(radio.isReading());
    QCOMPARE(readings.count(), 0);
    QCOMPARE(radio.current(), (RadioReading{3'940'000, QStringLiteral("LSB"), false}));

    QVERIFY(readings.wait(answerWithinMs));
    const RadioReading tuned{14'250'000, QStringLiteral("USB"), true};
    QCOMPARE(lastOf(readings), tuned);
    QCOMPARE(radio.current(), tuned);
    QCOMPARE(delivered, QThread::currentThread());
    QCOMPARE(silent.count(), 0);

    // readNow only queues; the tuning shows with the answer.
    QVERIFY2(server_.tune(7'074'000, QStringLiteral("PKTUSB")), qPrintable(server_.errorString()));
    // readNow must return before the answer, so current() still holds the earlier reading right
    // after the call.
    radio.readNow();
    QCOMPARE(radio.current(), tuned);
    QVERIFY(readings.wait(answerWithinMs));
    // The rig's PKTUSB comes back as PKT, the ADIF mode.
    QCOMPARE(radio.current(), (RadioReading{7'074'000, QStringLiteral("PKT"), true}));
}

void RadioServiceTest::silentRadioIsToldOnceAndTheSettingsServe()
{
    // Not started yet, so nothing listens on its port and every poll goes unanswered.
    RigctldServer later;
    RadioService radio(fromRadio(later.host(), later.port()));
    radio.setPollInterval(quickPollMs);
    QSignalSpy readings(&radio, &RadioService::readingReady);
    QSignalSpy silent(&radio, &RadioService::radioSilent);

    QVERIFY(silent.wait(answerWithinMs));
    // 15 × 40 = 600 ms of unanswered polls, yet radioSilent must have fired only once.
    QTest::qWait(15 * quickPollMs);   // many polls, none answered
    QCOMPARE(silent.count(), 1);
    const QString reason = silent.first().at(0).toString();
    QVERIFY2(reason.contains(QStringLiteral("%1:%2").arg(later.host()).arg(later.port())), qPrintable(reason));
    QCOMPARE(radio.current(), (RadioReading{3'940'000, QStringLiteral("LSB"), false}));
    QCOMPARE(readings.count(), 0);

    // Started later on the same port, the server is picked up without telling the service, and the
    // silence count stays at one.
    QVERIFY2(later.start(), qPrintable(later.errorString()));
    QVERIFY2(later.tune(3'925'000, QStringLiteral("LSB")), qPrintable(later.errorString()));
    QVERIFY(readings.wait(answerWithinMs));
    QCOMPARE(radio.current(), (RadioReading{3'925'000, QStringLiteral("LSB"), true}));
    QCOMPARE(silent.count(), 1);
}

void RadioServiceTest::radioThatStopsAnsweringKeepsItsLastReading()
{
    RigctldServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY2(server.tune(146'520'000, QStringLiteral("FM")), qPrintable(server.errorString()));
    RadioService radio(fromRadio(server.host(), server.port()));
    radio.setPollInterval(quickPollMs);
    QSignalSpy readings(&radio, &RadioService::readingReady);
    QSignalSpy silent(&radio, &RadioService::radioSilent);
    QVERIFY(readings.wait(answerWithinMs));
    const RadioReading tuned{146'520'000, QStringLiteral("FM"), true};

    // Stopping the server makes the following polls fail. current() keeps the last answered
    // reading rather than falling back to the settings.
    server.stop();
    QVERIFY(silent.wait(answerWithinMs));
    QTest::qWait(15 * quickPollMs);
    QCOMPARE(silent.count(), 1);
    QCOMPARE(radio.current(), tuned);

    // Back again: its answers come, and a second silence is told again.
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    // Cleared so that the wait below catches a reading from the restarted server, not the earlier
    // one.
    readings.clear();
    QVERIFY(readings.wait(answerWithinMs));
    QCOMPARE(radio.current(), (RadioReading{145'000'000, QStringLiteral("FM"), true}));   // the dummy rig anew
    server.stop();
    QVERIFY(silent.wait(answerWithinMs));
    QCOMPARE(silent.count(), 2);
}

void RadioServiceTest::anotherRigctldStartsAfresh()
{
    QVERIFY2(server_.tune(14'250'000, QStringLiteral("USB")), qPrintable(server_.errorString()));
    RadioService radio(fromRadio(server_.host(), server_.port()));
    radio.setPollInterval(quickPollMs);
    QSignalSpy readings(&radio, &RadioService::readingReady);
    QSignalSpy silent(&radio, &RadioService::radioSilent);
    QVERIFY(readings.wait(answerWithinMs));

    // Changed while nothing listens on the new port: the old rigctld's reading is no longer the radio's.
    RigctldServer other;
    // Switching to an address with no listener drops the old reading at once, before any poll
    // there has failed.
    radio.setSettings(fromRadio(other.host(), other.port()));
    QCOMPARE(radio.current(), (RadioReading{3'940'000, QStringLiteral("LSB"), false}));
    QVERIFY(silent.wait(answerWithinMs));
    QCOMPARE(radio.current(), (RadioReading{3'940'000, QStringLiteral("LSB"), false}));

    // Reading from the radio switched off: the settings' values at once, and no more reads.
    RigSettings byHand = radio.settings();
    byHand.fromRadio = false;
    byHand.frequencyHz = 3'950'000;
    radio.setSettings(byHand);
    QCOMPARE(radio.current(), (RadioReading{3'950'000, QStringLiteral("LSB"), false}));
    // No second radioSilent may come during five poll intervals, which shows that no more reads
    // are made.
    QVERIFY(!silent.wait(5 * quickPollMs));
    QCOMPARE(silent.count(), 1);
}

void RadioServiceTest::frozenRigctldHoldsUpNeitherTheCallerNorTheEnd()
{
    RigctldServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    auto radio = std::make_unique<RadioService>(fromRadio(server.host(), server.port()));
    QSignalSpy readings(radio.get(), &RadioService::readingReady);
    QSignalSpy silent(radio.get(), &RadioService::radioSilent);
    QVERIFY(readings.wait(answerWithinMs));

    // After freeze the server is assumed to take reads without answering them, so a read hangs
    // until the reader's timeout.
    server.freeze();
    QElapsedTimer held;
    held.start();
    radio->readNow();
    // readNow must return within 100 ms even though its read cannot finish.
    QVERIFY2(held.elapsed() < 100, qPrintable(QStringLiteral("readNow took %1 ms").arg(held.elapsed())));
    QVERIFY(silent.wait(answerWithinMs));
    const QString reason = silent.first().at(0).toString();
    QVERIFY2(reason.contains(QStringLiteral("%1:%2").arg(server.host()).arg(server.port())), qPrintable(reason));

    // The next read waits for the frozen rigctld; the end waits for it no longer than
    // its limit, and leaves the read to the process's end.
    radio->readNow();
    // More requests against the frozen server, so a read is under way when the service ends.
    radio->readNow();
    held.restart();
    radio.reset();
    // The end may wait up to EndLimitMs; the extra 300 ms is slack for a slow machine.
    QVERIFY2(held.elapsed() < RadioService::EndLimitMs + 300,
             qPrintable(QStringLiteral("the end took %1 ms").arg(held.elapsed())));
    // The read let go still finishes on its own, with nothing left to answer to.
    QTest::qWait(4 * RigctldReader::DefaultTimeoutMs);
    // Still only the reading from before the freeze: no answer from the abandoned read reaches the
    // spy.
    QCOMPARE(readings.count(), 1);
}

void RadioServiceTest::endsWhileAReadIsUnderWay()
{
    QVERIFY2(server_.tune(14'250'000, QStringLiteral("USB")), qPrintable(server_.errorString()));
    auto radio = std::make_unique<RadioService>(fromRadio(server_.host(), server_.port()));
    QSignalSpy readings(radio.get(), &RadioService::readingReady);
    // The service asks the radio when it is made, so a read is already under way when it is
    // destroyed.
    QVERIFY(radio->isReading());
    radio.reset();
    QTest::qWait(200);   // an answer for the gone service would arrive now
    QCOMPARE(readings.count(), 0);
}

/*
 * Tests PreamblePanel, which reads the preamble off the window's thread and shows it in a
 * read-only text view with a notice line above it. loadAndWait drives each load through the
 * panel's loaded signal, which carries the PreambleFile outcome. A ThreadPoolGate is built on
 * PreamblePanel::readingThread() so that a read is only delivered after gate.open(); this lets the
 * tests check the order of loads and their results. TestHome supplies a throwaway folder, settings
 * and scripted dialogs, so the font and colour choosers run with no person at the keyboard. Their
 * answers, and what they were offered, are read back from home.dialogs.
 */
#include "PreamblePanelTest.h"

#include "PipeWatchdog.h"
#include "TestHome.h"
#include "ThreadPoolGate.h"
#include "platform/DataFolder.h"
#include "appearance/PreamblePanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>
#include <optional>

using Outcome = PreambleFile::Outcome;

namespace {

QString samplePath()
{
    return shippedDataFolder(QStringLiteral(KESTRELO_EXECUTABLE_DIR)) + QStringLiteral("/TNPreamble.rtf");
}

// Unlike samplePath, this gives a file the test owns, inside the throwaway home.
QString writeFile(const TestHome &home, const QByteArray &bytes)
{
    const QString path = home.path() + QStringLiteral("/TNPreamble.rtf");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Loads the file and waits until the panel shows it; what it told, or nothing when it did
// not finish in time.
std::optional<Outcome> loadAndWait(PreamblePanel &panel, const QString &path)
{
    // The spy is made before load(), so a signal sent at once is still caught.
    QSignalSpy loaded(&panel, &PreamblePanel::loaded);
    panel.load(path);
    // Waits up to 20,000 ms, running the event loop so the queued result can arrive.
    if (!QTest::qWaitFor([&] { return !loaded.isEmpty(); }, 20000))
        return std::nullopt;
    // Takes the first argument of the first emission; any later emission is ignored.
    return loaded.first().first().value<Outcome>();
}

// Sets the view's own cursor with its anchor at from, so the selected range is the one the
// choosers below act on.
void select(QTextEdit &text, int from, int to)
{
    QTextCursor cursor(text.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
}

} // namespace

void PreamblePanelTest::loads_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: the shipped sample
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("starts");
    // Only the start of the sample is compared, and case is ignored.
    QTest::newRow("the shipped sample") << QByteArray() << Outcome::Whole << "TUESDAY NIGHT NET";
    QTest::newRow("plain text") << QByteArray("Good evening, this is the net.") << Outcome::NotRichText << "";
    QTest::newRow("cut short") << QByteArray("{\\rtf1 {\\b Good evening") << Outcome::Damaged << "Good evening";
    // QByteArray("") is empty but not null, so this row writes an empty file instead of reading
    // the sample.
    QTest::newRow("nothing") << QByteArray("") << Outcome::NotRichText << "";
    // The length of 11 keeps the zero bytes, which would otherwise end the literal.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << Outcome::NotRichText << "";
}

void PreamblePanelTest::loads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Outcome, outcome);
    QFETCH(QString, starts);
    TestHome home;
    PreamblePanel panel;
    const QString path = bytes.isNull() ? samplePath() : writeFile(home, bytes);
    QCOMPARE(loadAndWait(panel, path), std::optional(outcome));
    QTextEdit &text = *panel.text();
    QVERIFY(text.toPlainText().startsWith(starts, Qt::CaseInsensitive));
    // Each load leaves the cursor at the start of the text.
    QCOMPARE(text.textCursor().position(), 0);
    // isVisibleTo(&panel) is used because the panel is never shown; a notice is expected for every
    // outcome except Whole.
    QCOMPARE(panel.notice()->isVisibleTo(&panel), outcome != Outcome::Whole);
    if (outcome == Outcome::Whole) {
        // Formatted as the document says, not as plain text.
        QCOMPARE(text.textCursor().charFormat().fontWeight(), int(QFont::Bold));
        // A colour in the HTML shows that the sample's colours were kept.
        QVERIFY(text.toHtml().contains(QStringLiteral("color:")));
    }
}

// The line stands in the frame's room above the text, names the file and says what is
// wrong; its tip adds where the file is. A whole file read next takes it away.
void PreamblePanelTest::noticeAboveTheText()
{
    TestHome home;
    PreamblePanel panel;
    panel.resize(359, 450);
    // The view sits 6 pixels in and 27 down, which leaves the band the notice must fit into.
    panel.text()->setGeometry(6, 27, 350, 414);
    const QString path = writeFile(home, "{\\rtf1 Good evening\\par Welcome");

    QCOMPARE(loadAndWait(panel, path), std::optional(Outcome::Damaged));

    const QLabel &notice = *panel.notice();
    QVERIFY(notice.isVisibleTo(&panel));
    QVERIFY2(notice.text().startsWith(QStringLiteral("TNPreamble.rtf is damaged")), qPrintable(notice.text()));
    // The accessible name holds the whole notice, while the visible text is only checked at its
    // start.
    QCOMPARE(notice.accessibleName(), QStringLiteral("TNPreamble.rtf is damaged: shown up to the break."));
    QVERIFY(notice.toolTip().contains(QDir::toNativeSeparators(path)));
    QVERIFY(notice.geometry().top() >= 0);
    // The notice's bottom edge must lie above the view's top at y 27.
    QVERIFY(notice.geometry().bottom() < panel.text()->y());
    QCOMPARE(notice.x(), panel.text()->x());
    QCOMPARE(panel.text()->toPlainText(), QStringLiteral("Good evening\nWelcome"));

    // Reading the sample afterwards must hide the notice again.
    QCOMPARE(loadAndWait(panel, samplePath()), std::optional(Outcome::Whole));
    QVERIFY(!notice.isVisibleTo(&panel));
}

// The file is read off the window's thread: load() returns with the panel still as it
// was, and the text comes once the read is done.
void PreamblePanelTest::loadReturnsBeforeTheFileIsRead()
{
    PreamblePanel panel;
    QSignalSpy loaded(&panel, &PreamblePanel::loaded);
    // With the gate built before load(), the read is held until gate.open().
    ThreadPoolGate gate(PreamblePanel::readingThread());

    panel.load(samplePath());

    QVERIFY(panel.isLoading());
    // Events are run once, to show that no queued event on its own brings the text in.
    QCoreApplication::processEvents();
    QVERIFY(panel.text()->document()->isEmpty());
    QVERIFY(loaded.isEmpty());
    gate.open();
    // QTRY_COMPARE keeps running the event loop until the loaded signal has come once.
    QTRY_COMPARE(loaded.size(), 1);
    QVERIFY(!panel.isLoading());
    QVERIFY(panel.text()->toPlainText().startsWith(QStringLiteral("TUESDAY NIGHT NET"), Qt::CaseInsensitive));
}

// A load started while one is still reading takes its place: the older read is never
// shown, not even for a moment.
void PreamblePanelTest::newerLoadTakesThePlace()
{
    TestHome home;
    PreamblePanel panel;
    QSignalSpy loaded(&panel, &PreamblePanel::loaded);
    ThreadPoolGate gate(PreamblePanel::readingThread());

    // Both loads wait behind the gate, so the damaged file's read is still pending when the
    // sample's load takes its place.
    panel.load(writeFile(home, "{\\rtf1 Good evening"));
    panel.load(samplePath());
    gate.open();

    QTRY_COMPARE(loaded.size(), 1);
    // Only the sample's outcome is announced; the damaged file's outcome would have been Damaged.
    QCOMPARE(loaded.first().first().value<Outcome>(), Outcome::Whole);
    QVERIFY(panel.text()->toPlainText().startsWith(QStringLiteral("TUESDAY NIGHT NET"), Qt::CaseInsensitive));
    // No notice shows that the damaged read never reached the panel.
    QVERIFY(!panel.notice()->isVisibleTo(&panel));
}

// Closing the panel while it reads waits for the read, whose document then goes unshown.
void PreamblePanelTest::closedWhileReading()
{
    // The panel is held in a unique_ptr so it can be destroyed at a chosen point.
    auto panel = std::make_unique<PreamblePanel>();
    {
        // The gate lives only in this block, so it is gone before the panel is.
        ThreadPoolGate gate(PreamblePanel::readingThread());
        panel->load(samplePath());
    }
    // No checks follow: the case passes if destroying the panel and then running the queued events
    // both go through.
    panel.reset();
    QCoreApplication::processEvents();
}

void PreamblePanelTest::pipeLeavesThePanelEmptyAtOnce()
{
    // A named pipe in the preamble's place would wait for a writer for good at start-up.
    TestHome home;
    const QString pipe = home.path() + QStringLiteral("/TNPreamble.rtf");
    const PipeWatchdog watchdog(pipe);
    // made() must hold, or the case would be testing a missing file instead of a pipe.
    QVERIFY(watchdog.made());
    PreamblePanel panel;

    QCOMPARE(loadAndWait(panel, pipe), std::optional(Outcome::Unreadable));

    // hadToLetGo must stay false: the panel came to its outcome without the watchdog having to let
    // go.
    QVERIFY(!watchdog.hadToLetGo());
    QVERIFY(panel.text()->document()->isEmpty());
    QVERIFY(panel.notice()->isVisibleTo(&panel));
}

void PreamblePanelTest::readOnlyForTheEarAndTheEye()
{
    TestHome home;
    PreamblePanel panel;
    // No file is written, so this case reads a missing file.
    QCOMPARE(loadAndWait(panel, home.path() + QStringLiteral("/TNPreamble.rtf")), std::optional(Outcome::Missing));
    QVERIFY(panel.text()->document()->isEmpty());
    QCOMPARE(panel.notice()->accessibleName(), QStringLiteral("TNPreamble.rtf is missing: nothing to show."));
    QCOMPARE(panel.objectName(), QStringLiteral("fraInfo"));
    QCOMPARE(panel.text()->objectName(), QStringLiteral("rtfInfo"));
    QVERIFY(panel.text()->isReadOnly());
    // The view is read-only, yet keyboard selection must remain so the text can still be walked
    // through with the keys.
    QVERIFY(panel.text()->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    // A screen reader needs a non-empty name to announce the view.
    QVERIFY(!panel.text()->accessibleName().isEmpty());
    QCOMPARE(panel.text()->document()->defaultFont().family(), QStringLiteral("Times New Roman"));
    // 11.25 is compared exactly, so the size must be set in fractional points.
    QCOMPARE(panel.text()->document()->defaultFont().pointSizeF(), 11.25);
}

void PreamblePanelTest::fontChooserOpensOn_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("keysStored");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // Without stored keys, the chooser opens on a fixed bold default whose size follows the
    // screen: 8 points at 1024 x 768, and 10 points for the other sizes, an unmeasured screen
    // included.
    QTest::newRow("1024 x 768") << QSize(1024, 768) << false << "Times New Roman" << 8.0 << true << false;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << false << "Times New Roman" << 10.0 << true << false;
    QTest::newRow("1024 x 600") << QSize(1024, 600) << false << "Times New Roman" << 10.0 << true << false;
    QTest::newRow("unmeasured") << QSize() << false << "Times New Roman" << 10.0 << true << false;
    // With all four keys stored, even though each holds just "x", the chooser opens on the
    // selection's own font instead: the table's family, \fs28 read as 14 points, italic and not
    // bold.
    QTest::newRow("keys stored by hand") << QSize(1024, 768) << true << "DejaVu Sans" << 14.0 << false << true;
}

void PreamblePanelTest::fontChooserOpensOn()
{
    QFETCH(QSize, screen);
    QFETCH(bool, keysStored);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    TestHome home;
    if (keysStored) {
        for (const char *key : {"FontName", "Bold", "FontItalic", "FontSize"})
            home.settings.writeSetting(QStringLiteral("Preamble"), QLatin1String(key), QStringLiteral("x"));
    }
    PreamblePanel panel;
    // A document with one font entry, \fs28 and italics, read fresh into the panel.
    QVERIFY(loadAndWait(panel, writeFile(home, "{\\rtf1{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs28\\i Good evening}")));
    select(*panel.text(), 0, 4);
    // No font answer is scripted, so the chooser is cancelled and false comes back; only what it
    // was offered is checked.
    QVERIFY(!panel.chooseSelectionFont(home.dialogs, home.settings, screen));
    // value(0) gives a default QFont when nothing was offered, and that then fails the family
    // check.
    const QFont offered = home.dialogs.fontsOffered.value(0);
    QCOMPARE(offered.family(), family);
    QCOMPARE(offered.pointSizeF(), points);
    QCOMPARE(offered.bold(), bold);
    QCOMPARE(offered.italic(), italic);
}

void PreamblePanelTest::chosenFontGoesToTheSelection()
{
    TestHome home;
    PreamblePanel panel;
    QVERIFY(loadAndWait(panel, samplePath()));
    select(*panel.text(), 0, 7);
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    // 10.5 points is chosen, but the selection is expected to end up at 10.
    chosen.setPointSizeF(10.5);
    chosen.setItalic(true);
    // The scripted dialog answers the next font chooser with this font.
    home.dialogs.fontAnswers = {chosen};
    QVERIFY(panel.chooseSelectionFont(home.dialogs, home.settings, QSize(1280, 1024)));
    QTextCursor inside(panel.text()->document());
    inside.setPosition(3);
    QCOMPARE(inside.charFormat().fontPointSize(), 10.0);
    QVERIFY(inside.charFormat().fontItalic());
    // The chosen font sets the weight as well, so the sample's bold is taken off inside the
    // selection.
    QCOMPARE(inside.charFormat().fontWeight(), int(QFont::Normal));
    QCOMPARE(inside.charFormat().fontFamilies().toStringList(), QStringList{"DejaVu Sans Mono"});
    QTextCursor after(panel.text()->document());
    // Position 12 lies past the selection from 0 to 7, so its format must be untouched.
    after.setPosition(12);
    QVERIFY(!after.charFormat().fontItalic());

    home.dialogs.colourAnswers = {QColor(0, 128, 0)};
    QVERIFY(panel.chooseSelectionColour(home.dialogs));
    // The colour chooser must be offered black as its starting colour.
    QCOMPARE(home.dialogs.coloursOffered, QList<QColor>{QColor(Qt::black)});
    QCOMPARE(inside.charFormat().foreground().color(), QColor(0, 128, 0));
    // Nothing is written back.
    QFile sample(samplePath());
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QVERIFY(!sample.readAll().contains("DejaVu Sans Mono"));
}

void PreamblePanelTest::cancelledChoosersChangeNothing()
{
    TestHome home;
    PreamblePanel panel;
    QVERIFY(loadAndWait(panel, samplePath()));
    select(*panel.text(), 0, 7);
    // The HTML covers the text and every format, so any change at all would show.
    const QString before = panel.text()->toHtml();
    // No answers are scripted, so both choosers are cancelled and report false.
    QVERIFY(!panel.chooseSelectionFont(home.dialogs, home.settings, QSize(1024, 768)));
    QVERIFY(!panel.chooseSelectionColour(home.dialogs));
    QCOMPARE(panel.text()->toHtml(), before);
}

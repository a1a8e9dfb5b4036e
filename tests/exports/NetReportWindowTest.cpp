/*
 * Drives NetReportWindow through its buttons over a TestHome whose fake dialogs, clipboard and
 * clock record what the window does. ReportFixture builds the window with the clock at 21:00 and
 * shows it. The tests then compare the shown and copied text with NetReport::text, print to a PDF
 * file through a print dialog that is accepted at once, and expect failures to come back through
 * the fake dialogs. The last test opens the window through NetExportCommands and closes it while
 * the print dialog is still open.
 */
#include "NetReportWindowTest.h"

#include "CloseBehindDialog.h"
#include "ExportNets.h"
#include "FileSizeLimit.h"
#include "ModalDialog.h"
#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/NetExportCommands.h"
#include "appearance/NoticeBar.h"
#include "exports/NetReport.h"
#include "exports/NetReportWindow.h"
#include "platform/FileSizeSignal.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The window over the test's home, showing the DORVA net.
class ReportFixture
{
public:
    explicit ReportFixture(const HistoryNet &net = ExportNets::dorvaNet())
    {
        // The clock is set before setNet, so the report's now matches the local(21, 0) that the
        // tests compare against.
        home.clock.time = ExportNets::local(21, 0);
        window = std::make_unique<NetReportWindow>(home.dialogs, home.clipboard, home.clock);
        window->setNet(net);
        window->show();
    }

    // Widgets are found by object name, so these names are part of what the tests hold the window
    // to.
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(QLatin1String(name)); }
    QPlainTextEdit *text() const { return window->findChild<QPlainTextEdit *>(QStringLiteral("reportText")); }
    void printTo(const QString &pdf)
    {
        // Output goes to a PDF file instead of a printer. The lambda given to whenShown accepts
        // the print dialog, so the click prints with no one at the keyboard.
        window->printer().setOutputFormat(QPrinter::PdfFormat);
        window->printer().setOutputFileName(pdf);
        whenShown<QPrintDialog>([](QPrintDialog &dialog) { dialog.accept(); });
        QTest::mouseClick(button("printButton"), Qt::LeftButton);
    }

    // home is declared before window, so it is built first and outlives the window that was given
    // its dialogs, clipboard and clock.
    TestHome home;
    std::unique_ptr<NetReportWindow> window;
};

} // namespace

void NetReportWindowTest::showsTheReport()
{
    ReportFixture fixture;
    QCOMPARE(fixture.window->windowTitle(), QStringLiteral("Net Report"));
    QCOMPARE(fixture.text()->toPlainText(), NetReport::text(ExportNets::dorvaNet(), ExportNets::local(21, 0)));
    QVERIFY(fixture.text()->isReadOnly());
    // Columns line up: every letter is as wide as any other.
    const QFontMetrics metrics(fixture.text()->font());
    // Narrow and wide letters measured in the text's own font show whether that font is
    // fixed-pitch.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiiii")), metrics.horizontalAdvance(QStringLiteral("MMMMM")));
    // The ampersands mark Alt+C and Alt+P as shortcuts; Close has none.
    QCOMPARE(fixture.button("copyButton")->text(), QStringLiteral("&Copy"));
    QCOMPARE(fixture.button("printButton")->text(), QStringLiteral("&Print"));
    QCOMPARE(fixture.button("closeButton")->text(), QStringLiteral("Close"));

    // Another net replaces the one shown.
    HistoryNet other = ExportNets::dorvaNet();
    other.netControlCall = QStringLiteral("W5NC");
    fixture.window->setNet(other);
    // The newlines around the match make it a whole line, and the name Bob carries over from the
    // fixture net.
    QVERIFY(fixture.text()->toPlainText().contains(QStringLiteral("\nNet control: W5NC Bob\n")));
}

void NetReportWindowTest::copiesWhatItShows()
{
    ReportFixture fixture;
    QTest::mouseClick(fixture.button("copyButton"), Qt::LeftButton);
    // copies counts clipboard writes: one click gives one copy.
    QCOMPARE(fixture.home.clipboard.copies, 1);
    QCOMPARE(fixture.home.clipboard.text(), NetReport::text(ExportNets::dorvaNet(), ExportNets::local(21, 0)));
    // The copied text uses bare newlines with no carriage returns.
    QVERIFY(!fixture.home.clipboard.text().contains(u'\r'));
}

void NetReportWindowTest::runningNetRunsToTheCopy()
{
    HistoryNet running = ExportNets::dorvaNet();
    running.endedAt = QDateTime();
    ReportFixture fixture(running);
    // The clock moves on after the window was built. The copy must show 19:50 and the shown text
    // must equal it, so a copy rebuilds the report at the clock's current time and updates the
    // view.
    fixture.home.clock.time = ExportNets::local(19, 50);
    QTest::mouseClick(fixture.button("copyButton"), Qt::LeftButton);
    QVERIFY(fixture.home.clipboard.text().contains(QStringLiteral("\nEnded: running, 19:50 now (50 minutes)\n")));
    QCOMPARE(fixture.text()->toPlainText(), fixture.home.clipboard.text());
}

void NetReportWindowTest::printsToPdf()
{
    ReportFixture fixture;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("net report.pdf"));
    fixture.printTo(pdf);

    QProcess text;
    // pdftotext with -layout keeps the page's line layout, and "-" sends the text to standard
    // output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The test waits up to 30 seconds; a failure here means the tool is missing or did not finish.
    QVERIFY2(text.waitForFinished(30000), "pdftotext (poppler-utils) is needed");
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY(printed.contains(QStringLiteral("Late check-ins: 1 (KD5LAT)")));
    QVERIFY(printed.contains(QStringLiteral("PRIORITY 2 for Dallas from K5XYZ (not passed)")));
    // No dialog was raised, so printing counted as a success.
    QVERIFY(fixture.home.dialogs.asked.isEmpty());
}

void NetReportWindowTest::failedPdfKeepsTheOldFileAndTells()
{
    FileSizeSignal::ignore();   // as at the program's start
    ReportFixture fixture;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const QByteArray old = "%PDF-1.4 last week's report";
    {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    {
        // For the scope of this block, files may grow no larger than the old report. The new PDF
        // therefore cannot be written, and the limit is lifted before the checks below.
        const FileSizeLimit limit(old.size());
        fixture.printTo(pdf);
    }

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old report's bytes are untouched by the failed print.
    QCOMPARE(file.readAll(), old);
    // Only report.pdf remains: no partial or hidden file is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
    QCOMPARE(fixture.home.dialogs.asked.size(), 1);
    const FakeDialogs::Asked &told = fixture.home.dialogs.asked.first();
    QCOMPARE(told.icon, Dialogs::Icon::Critical);
    // The message names the path twice, once in its own sentence and once in the system's error
    // text.
    QCOMPARE(told.text,
             QStringLiteral("The net report could not be saved to %1.\n\nCannot write %1: File too large").arg(pdf));
}

void NetReportWindowTest::closes()
{
    ReportFixture fixture;
    QVERIFY(fixture.window->isVisible());
    QTest::mouseClick(fixture.button("closeButton"), Qt::LeftButton);
    // Close only hides the window here; the fixture still owns it and deletes it at the end.
    QVERIFY(!fixture.window->isVisible());
}

void NetReportWindowTest::closedWhilePrintDialogRuns_data()
{
    // The two ways a window can be closed behind the dialog.
    QTest::addColumn<CloseRoute>("route");
    QTest::newRow("closed") << CloseRoute::Close;
    QTest::newRow("Close pressed by a screen reader") << CloseRoute::AccessibleCloseButton;
}

// Reports > Net Report's window is deleted when closed. A close behind its print dialog,
// in the dialog's event loop, hides it at once; it goes only once the print is done.
void NetReportWindowTest::closedWhilePrintDialogRuns()
{
    QFETCH(CloseRoute, route);
    TestHome home;
    AppServices services = home.services();
    QMainWindow mainWindow;
    MainMenu menu(&mainWindow);
    NoticeBar notices;
    // The lambda hands over the net to report each time it is asked.
    NetExportCommands commands(services, {menu, mainWindow, [] { return ExportNets::dorvaNet(); }, QStringLiteral("DORVA"),
                                          QStringLiteral("K5ABC"), notices});
    commands.showNetReport();
    // A QPointer turns null when the window is deleted, which is how the test sees it go.
    const QPointer<NetReportWindow> window = commands.netReportWindow();
    QVERIFY(window);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("net report.pdf"));
    window->printer().setOutputFormat(QPrinter::PdfFormat);
    window->printer().setOutputFileName(pdf);
    // The window is closed first and the dialog accepted after, so the print still runs after the
    // close.
    whenShown<QPrintDialog>([window, route](QPrintDialog &dialog) {
        closeBehindDialog(window, route, QStringLiteral("closeButton"));
        dialog.accept();
    });

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("printButton")), Qt::LeftButton);

    // The PDF exists, so the close did not cancel the print.
    QVERIFY(QFile::exists(pdf));
    // QTRY_VERIFY keeps processing events until its timeout, giving a deferred deletion time to
    // run.
    QTRY_VERIFY(!window);
    // The commands no longer hand out the deleted window.
    QVERIFY(!commands.netReportWindow());
}

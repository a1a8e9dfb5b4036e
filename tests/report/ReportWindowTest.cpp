/*
 * Drives the monthly report window through the fake settings store, dialogs, clipboard and clock
 * that TestHome provides. ReportNet seeds the Report section of the store, sets the clock, then
 * builds and shows the window, and finds its labels and buttons by object name. Each copy first
 * asks a month question, answered from a queue of fake answers. A No opens the MonthDialog
 * chooser, which a whenShown callback clicks or rejects. clipboardFor builds the exact expected
 * clipboard text so copies can be compared whole. Printing writes PDFs into temporary directories,
 * and the last test closes the window while each of its dialogs is open.
 */
#include "ReportWindowTest.h"

#include "report/ReportText.h"

#include "CloseBehindDialog.h"
#include "FileSizeLimit.h"
#include "ModalDialog.h"
#include "TestHome.h"
#include "app/CompanionWindows.h"
#include "app/NetIdentity.h"
#include "app/NetInfoPanel.h"
#include "platform/FileSizeSignal.h"
#include "report/MonthDialog.h"
#include "report/ReportWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Settings section in which the window keeps its figures, the subject line and the reset flag.
const QString Report = QStringLiteral("Report");

// The report window over the test's store, for a month that the run holds.
class ReportNet
{
public:
    // An empty sessions or checkins string leaves that key unwritten, so the window sees it
    // missing. Traffic is always seeded as 7. The clock is set to 20:00 on the given day before
    // the window is built.
    ReportNet(const QString &sessions, const QString &checkins, QDate today, QString month)
        : reportMonth(std::move(month))
    {
        if (!sessions.isEmpty())
            home.settings.writeSetting(Report, QStringLiteral("Sessions"), sessions);
        if (!checkins.isEmpty())
            home.settings.writeSetting(Report, QStringLiteral("Checkins"), checkins);
        home.settings.writeSetting(Report, QStringLiteral("Traffic"), QStringLiteral("7"));
        home.clock.time = QDateTime(today, QTime(20, 0));
        // reportMonth is handed to the window, which writes a month picked in the chooser back
        // into this member, as copiesForAChosenMonth checks.
        window = std::make_unique<ReportWindow>(home.settings, home.dialogs, clipboard, home.clock, reportMonth);
        window->show();
    }

    // Both lookups go by the window's own object names for its controls.
    QString text(const char *name) const { return window->findChild<QLabel *>(QLatin1String(name))->text(); }
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(QLatin1String(name)); }

    // Declared before clipboard and window, so it is built first: clipboard binds to its member
    // and the constructor writes to its settings.
    TestHome home;
    FakeClipboard &clipboard = home.clipboard;
    QString reportMonth;
    // Declared last, so it is destroyed first, before the store, clock and clipboard it was given.
    std::unique_ptr<ReportWindow> window;
};

// Where a close reaches the report window: behind the month question, the month chooser
// or the print dialog.
enum class Behind { MonthQuestion, MonthChooser, ResetQuestion, PrintDialog };

// Every report net below has 7 messages of traffic in the month so far.
QString clipboardFor(const QString &month, const QString &year, int sessions, int checkins, int traffic = 7)
{
    // Month and year fill %1 and %2 in a single arg call, so they are substituted together. The
    // average comes from ReportText::averageText, so 4 sessions and 37 checkins give 9.3.
    return QStringLiteral("Kestrelo Net REPORT FOR %1 %2\r\n\r\nSESSIONS CALLED: %3\r\nTOTAL CHECKINS: %4"
                          "\r\nTOTAL TRAFFIC: %5\r\nAVERAGE CHECKINS PER NET: %6"
                          "\r\n\r\n\r\n\r\n\r\nTHIS NET REPORT WAS SENT VIA THE Kestrelo PROGRAM")
        .arg(month, year)
        .arg(sessions)
        .arg(checkins)
        .arg(traffic)
        .arg(ReportText::averageText(sessions, checkins));
}

} // namespace

// Registers Behind with Qt's metatype system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Behind)

void ReportWindowTest::showsStoredFigures_data()
{
    QTest::addColumn<QString>("sessions");
    QTest::addColumn<QString>("checkins");
    QTest::addColumn<QString>("shownSessions");
    QTest::addColumn<QString>("shownCheckins");

    // Missing keys show 0. "12 nets" shows 12 but "twelve" shows 0. Figures beyond 16 bits show in
    // full.
    QTest::newRow("no report keys") << "" << "" << "0" << "0";
    QTest::newRow("the month so far") << "4" << "37" << "4" << "37";
    QTest::newRow("a word typed in the editor") << "twelve" << "12 nets" << "0" << "12";
    QTest::newRow("past 16 bits") << "40000" << "1234567" << "40000" << "1234567";
}

void ReportWindowTest::showsStoredFigures()
{
    QFETCH(QString, sessions);
    QFETCH(QString, checkins);
    QFETCH(QString, shownSessions);
    QFETCH(QString, shownCheckins);

    // The clock's month is March and the window's month is March, so a Yes copies for March 2026.
    ReportNet net(sessions, checkins, QDate(2026, 3, 31), QStringLiteral("March"));
    QCOMPARE(net.window->windowTitle(), QStringLiteral("VRDN MONTHLY REPORT"));
    QCOMPARE(net.text("lblSC"), shownSessions);
    QCOMPARE(net.text("lblTchkin"), shownCheckins);
    QCOMPARE(net.button("cmdCopy")->text(), QStringLiteral("COPY REPORT TO CLIPBOARD"));
    // Reset starts enabled, even when no report keys are stored.
    QVERIFY(net.button("cmdReset")->isEnabled());

    // One Yes confirms the month question. The copied text uses the figures as shown, not the raw
    // stored strings.
    net.home.dialogs.answers = {Dialogs::Button::Yes};
    QTest::mouseClick(net.button("cmdCopy"), Qt::LeftButton);
    QCOMPARE(net.clipboard.text(),
             clipboardFor(QStringLiteral("March"), QStringLiteral("2026"), shownSessions.toInt(), shownCheckins.toInt()));
}

void ReportWindowTest::copiesForTheCurrentMonth()
{
    ReportNet net(QStringLiteral("4"), QStringLiteral("37"), QDate(2026, 3, 31), QStringLiteral("March"));
    net.home.dialogs.answers = {Dialogs::Button::Yes};

    QTest::mouseClick(net.button("cmdCopy"), Qt::LeftButton);

    // Only one question is asked: a Yes goes straight to copying and the chooser never opens.
    QCOMPARE(net.home.dialogs.asked.size(), 1);
    const FakeDialogs::Asked &question = net.home.dialogs.asked.first();
    QCOMPARE(question.title, QStringLiteral("Kestrelo Net"));
    QCOMPARE(question.text, QStringLiteral("This Net Report is for the Month of March Is this correct?"));
    QCOMPARE(question.buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(question.icon, Dialogs::Icon::Exclamation);
    // The month question has no default button, while the reset question below defaults to No.
    QCOMPARE(question.defaultButton, Dialogs::Button::None);
    QCOMPARE(net.clipboard.text(), clipboardFor(QStringLiteral("March"), QStringLiteral("2026"), 4, 37));
    // The subject line is also written back to the store.
    QCOMPARE(net.home.settings.readSetting(Report, QStringLiteral("Subject")),
             QStringLiteral("Kestrelo Net REPORT FOR March 2026"));
    // The copy button's caption changes to confirm the copy.
    QCOMPARE(net.button("cmdCopy")->text(), QStringLiteral("REPORT COPIED"));
}

void ReportWindowTest::copiesForAChosenMonth_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");

    // The window starts on January. Answering No opens the chooser, and the clicked button's
    // month, in capitals, replaces it. December chosen in January 2027 gets 2026.
    QTest::newRow("December chosen in January") << QDate(2027, 1, 10) << "cmdDec" << "DECEMBER" << "2026";
    QTest::newRow("March chosen in April") << QDate(2026, 4, 2) << "cmdMar" << "MARCH" << "2026";
    QTest::newRow("May, the caption without an access key") << QDate(2026, 6, 1) << "cmdMay" << "MAY" << "2026";
}

void ReportWindowTest::copiesForAChosenMonth()
{
    QFETCH(QDate, today);
    QFETCH(QString, button);
    QFETCH(QString, month);
    QFETCH(QString, year);

    ReportNet net(QStringLiteral("4"), QStringLiteral("37"), today, QStringLiteral("January"));
    net.home.dialogs.answers = {Dialogs::Button::No};
    // The callback acts on the chooser while the copy click below is waiting on it.
    whenShown<MonthDialog>([button](MonthDialog &chooser) {
        QCOMPARE(chooser.windowTitle(), QStringLiteral("REPORT MONTH"));
        QTest::mouseClick(chooser.findChild<QPushButton *>(button), Qt::LeftButton);
    });

    QTest::mouseClick(net.button("cmdCopy"), Qt::LeftButton);

    QCOMPARE(net.reportMonth, month);
    const QString expected = clipboardFor(month, year, 4, 37);
    // Comparing line lists rather than whole strings makes a failure name the line that differs.
    QCOMPARE(net.clipboard.text().split(QStringLiteral("\r\n")), expected.split(QStringLiteral("\r\n")));
    QCOMPARE(net.home.settings.readSetting(Report, QStringLiteral("Subject")),
             QStringLiteral("Kestrelo Net REPORT FOR %1 %2").arg(month, year));

    // A second copy asks again; the chosen month keeps its year.
    net.home.dialogs.answers = {Dialogs::Button::Yes};
    // On the second copy a Yes keeps the chosen month with the year worked out for it, e.g.
    // DECEMBER still gives 2026 in January 2027.
    QTest::mouseClick(net.button("cmdCopy"), Qt::LeftButton);
    QCOMPARE(net.home.dialogs.asked.size(), 2);
    QCOMPARE(net.home.dialogs.asked.last().text, ReportWindow::monthQuestion(month));
    QCOMPARE(net.clipboard.text(), expected);
    // Each copy counts as one write to the clipboard, so two clicks give two copies.
    QCOMPARE(net.clipboard.copies, 2);
    QCOMPARE(net.button("cmdCopy")->text(), QStringLiteral("REPORT COPIED"));
}

void ReportWindowTest::monthChooserClosedWithoutChoice()
{
    ReportNet net(QStringLiteral("4"), QStringLiteral("37"), QDate(2026, 3, 31), QStringLiteral("March"));
    net.home.dialogs.answers = {Dialogs::Button::No};
    // Rejecting the chooser keeps the month the window already had, and the copy still goes ahead
    // for that month.
    whenShown<MonthDialog>([](MonthDialog &chooser) { chooser.reject(); });

    QTest::mouseClick(net.button("cmdCopy"), Qt::LeftButton);

    QCOMPARE(net.reportMonth, QStringLiteral("March"));
    QCOMPARE(net.clipboard.text(), clipboardFor(QStringLiteral("March"), QStringLiteral("2026"), 4, 37));
}

void ReportWindowTest::reset_data()
{
    QTest::addColumn<Dialogs::Button>("answer");
    QTest::addColumn<bool>("resets");

    QTest::newRow("Yes") << Dialogs::Button::Yes << true;
    QTest::newRow("No") << Dialogs::Button::No << false;
}

void ReportWindowTest::reset()
{
    QFETCH(Dialogs::Button, answer);
    QFETCH(bool, resets);

    ReportNet net(QStringLiteral("4"), QStringLiteral("37"), QDate(2026, 3, 31), QStringLiteral("March"));
    // ResetReport starts as False so the test can see whether a reset turns it to True.
    net.home.settings.writeSetting(Report, QStringLiteral("ResetReport"), QStringLiteral("False"));
    net.home.dialogs.answers = {answer};

    QTest::mouseClick(net.button("cmdReset"), Qt::LeftButton);

    const FakeDialogs::Asked &question = net.home.dialogs.asked.first();
    QCOMPARE(question.title, QStringLiteral("DELETE MONTHLY REPORT"));
    QCOMPARE(question.text, QStringLiteral("ARE YOU SURE!"));
    QCOMPARE(question.buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(question.icon, Dialogs::Icon::Question);
    QCOMPARE(question.defaultButton, Dialogs::Button::No);

    const SettingsStore &store = net.home.settings;
    // A Yes zeroes sessions, checkins and traffic in both the labels and the store, sets
    // ResetReport to True and disables the button. A No leaves everything as seeded, with 37 / 4
    // shown as 9.3.
    QCOMPARE(net.text("lblSC"), resets ? QStringLiteral("0") : QStringLiteral("4"));
    QCOMPARE(net.text("lblTchkin"), resets ? QStringLiteral("0") : QStringLiteral("37"));
    QCOMPARE(store.readSetting(Report, QStringLiteral("Sessions")), resets ? QStringLiteral("0") : QStringLiteral("4"));
    QCOMPARE(store.readSetting(Report, QStringLiteral("Checkins")), resets ? QStringLiteral("0") : QStringLiteral("37"));
    QCOMPARE(store.readSetting(Report, QStringLiteral("ResetReport")), resets ? QStringLiteral("True") : QStringLiteral("False"));
    QCOMPARE(store.readSetting(Report, QStringLiteral("Traffic")), resets ? QStringLiteral("0") : QStringLiteral("7"));
    QCOMPARE(net.text("lblTraffic"), resets ? QStringLiteral("0") : QStringLiteral("7"));
    QCOMPARE(net.text("lblAverage"), resets ? QStringLiteral("0") : QStringLiteral("9.3"));
    QCOMPARE(net.button("cmdReset")->isEnabled(), !resets);

    // The report copied afterwards has the figures the window shows.
    net.home.dialogs.answers = {Dialogs::Button::Yes};
    // After a reset the copied report carries zeros, traffic included, matching the window.
    QTest::mouseClick(net.button("cmdCopy"), Qt::LeftButton);
    QCOMPARE(net.clipboard.text(),
             clipboardFor(QStringLiteral("March"), QStringLiteral("2026"), resets ? 0 : 4, resets ? 0 : 37, resets ? 0 : 7));
}

void ReportWindowTest::printsTheReport()
{
    ReportNet net(QStringLiteral("4"), QStringLiteral("37"), QDate(2026, 3, 31), QStringLiteral("MARCH"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    // printOn draws straight onto the given printer, with no print dialog and no month question. A
    // PDF over 1000 bytes shows the report was drawn.
    net.window->printOn(printer);

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 1000);
}

void ReportWindowTest::printButtonPrintsToPdf()
{
    ReportNet net(QStringLiteral("4"), QStringLiteral("37"), QDate(2026, 3, 31), QStringLiteral("MARCH"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    // printer() exposes the window's own printer, so PDF output is set before the print button
    // opens its dialog.
    net.window->printer().setOutputFormat(QPrinter::PdfFormat);
    net.window->printer().setOutputFileName(pdf);
    net.home.dialogs.answers = {Dialogs::Button::Yes};
    // The print dialog is accepted as soon as it is shown, so output goes to the PDF file set
    // above.
    whenShown<QPrintDialog>([](QPrintDialog &dialog) { dialog.accept(); });

    QTest::mouseClick(net.button("cmdPrint"), Qt::LeftButton);

    QCOMPARE(net.home.dialogs.asked.size(), 1);   // the month is confirmed first
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
}

void ReportWindowTest::pdfNameLosesControlCharacters()
{
    ReportNet net(QStringLiteral("4"), QStringLiteral("37"), QDate(2026, 3, 31), QStringLiteral("MARCH"));
    QTemporaryDir dir;
    net.window->printer().setOutputFormat(QPrinter::PdfFormat);
    // The newline and the tab are dropped from the name, so "march\n report\t.pdf" becomes "march
    // report.pdf", and no other file is left.
    net.window->printer().setOutputFileName(dir.filePath(QStringLiteral("march\n report\t.pdf")));
    net.home.dialogs.answers = {Dialogs::Button::Yes};
    whenShown<QPrintDialog>([](QPrintDialog &dialog) { dialog.accept(); });

    QTest::mouseClick(net.button("cmdPrint"), Qt::LeftButton);

    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("march report.pdf")});
    QFile file(dir.filePath(QStringLiteral("march report.pdf")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
}

void ReportWindowTest::failedPdfKeepsTheOldFileAndTells()
{
    // With the file-size signal ignored, writing past the limit set below fails with "File too
    // large" instead of stopping the test process.
    FileSizeSignal::ignore();   // as at the program's start
    ReportNet net(QStringLiteral("4"), QStringLiteral("37"), QDate(2026, 3, 31), QStringLiteral("MARCH"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    // This content stands in for an earlier report and must survive a failed print byte for byte.
    const QByteArray old = "%PDF-1.4 last month's report";
    {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    net.window->printer().setOutputFormat(QPrinter::PdfFormat);
    net.window->printer().setOutputFileName(pdf);
    net.home.dialogs.answers = {Dialogs::Button::Yes};
    whenShown<QPrintDialog>([](QPrintDialog &dialog) { dialog.accept(); });

    {
        // A report takes more than a kilobyte: the disk takes far less.
        const FileSizeLimit limit(old.size());
        // The limit equals the old file's size, so the new PDF cannot be written in full. The
        // limit holds only inside this block.
        QTest::mouseClick(net.button("cmdPrint"), Qt::LeftButton);
    }

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old file is unchanged, and no partial or temporary file is left beside it.
    QCOMPARE(file.readAll(), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
    QCOMPARE(net.home.dialogs.asked.size(), 2);   // the month, then the failure
    const FakeDialogs::Asked &told = net.home.dialogs.asked.last();
    QCOMPARE(told.icon, Dialogs::Icon::Critical);
    // The failure message names the target path twice: once as where the report was going, once in
    // the write error.
    QCOMPARE(told.text,
             QStringLiteral("The report could not be saved to %1.\n\nCannot write %1: File too large").arg(pdf));
}

void ReportWindowTest::closedWhileItsDialogRuns_data()
{
    QTest::addColumn<CloseRoute>("route");
    QTest::addColumn<Behind>("behind");

    // Each close route is combined with each of the four dialogs, giving eight rows.
    const std::pair<CloseRoute, const char *> routes[] = {{CloseRoute::Close, "closed"},
                                                          {CloseRoute::AccessibleCloseButton, "CLOSE pressed by a screen reader"}};
    for (const auto &[route, how] : routes) {
        QTest::addRow("%s behind the month question", how) << route << Behind::MonthQuestion;
        QTest::addRow("%s behind the month chooser", how) << route << Behind::MonthChooser;
        QTest::addRow("%s behind the reset question", how) << route << Behind::ResetQuestion;
        QTest::addRow("%s behind the print dialog", how) << route << Behind::PrintDialog;
    }
}

// Reports > Monthly Report's window is deleted when closed. A close behind one of its
// dialogs, in the dialog's event loop, hides it at once; it goes only once the copy, the
// reset or the print the operator asked for has been done.
void ReportWindowTest::closedWhileItsDialogRuns()
{
    QFETCH(CloseRoute, route);
    QFETCH(Behind, behind);
    // Built through CompanionWindows rather than ReportNet, with the clock on 2 April and April as
    // the report month. Traffic is not seeded, so the copies below show 0 traffic.
    TestHome home;
    home.settings.writeSetting(Report, QStringLiteral("Sessions"), QStringLiteral("4"));
    home.settings.writeSetting(Report, QStringLiteral("Checkins"), QStringLiteral("37"));
    home.clock.time = QDateTime(QDate(2026, 4, 2), QTime(20, 0));
    QWidget mainWindow;
    NetIdentity identity;
    NetInfoPanel netInfo;
    QString reportMonth = QStringLiteral("April");
    CompanionWindows companions(mainWindow, home.services(), QSize(1280, 1024), identity, reportMonth, netInfo, [] {});
    companions.showMonthlyReport();
    // A QPointer turns null once the window is deleted, which the final check waits for.
    const QPointer<ReportWindow> window = mainWindow.findChild<ReportWindow *>();
    QVERIFY(window);
    // The window is closed either by a plain close or by a screen reader pressing its CLOSE
    // button.
    const auto closeWindow = [window, route] { closeBehindDialog(window, route, QStringLiteral("cmdClose")); };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const char *button = "cmdCopy";
    switch (behind) {
    case Behind::MonthQuestion:
        home.dialogs.answers = {Dialogs::Button::Yes};
        // whileOpen runs while the fake question is open, so the close lands inside the question's
        // wait.
        home.dialogs.whileOpen = closeWindow;
        break;
    case Behind::MonthChooser:
        home.dialogs.answers = {Dialogs::Button::No};
        whenShown<MonthDialog>([closeWindow](MonthDialog &chooser) {
            closeWindow();
            // The close comes first and March is chosen afterwards, so the choice must still take
            // effect although the window is already hidden.
            QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("cmdMar")), Qt::LeftButton);
        });
        break;
    case Behind::ResetQuestion:
        button = "cmdReset";
        home.dialogs.answers = {Dialogs::Button::Yes};
        home.dialogs.whileOpen = closeWindow;
        break;
    case Behind::PrintDialog:
        button = "cmdPrint";
        // The window still exists before any click, so its printer can be pointed at the PDF now.
        window->printer().setOutputFormat(QPrinter::PdfFormat);
        window->printer().setOutputFileName(pdf);
        home.dialogs.answers = {Dialogs::Button::Yes};
        whenShown<QPrintDialog>([closeWindow](QPrintDialog &dialog) {
            closeWindow();
            dialog.accept();
        });
        break;
    }

    // The click returns only after the dialog and the close in it have been handled.
    QTest::mouseClick(window->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);

    switch (behind) {
    case Behind::MonthQuestion:
        // April 2026 with 0 traffic, since traffic was never seeded in this store.
        QCOMPARE(home.clipboard.text(), clipboardFor(QStringLiteral("April"), QStringLiteral("2026"), 4, 37, 0));
        break;
    case Behind::MonthChooser:
        // The chooser's MARCH reaches the report month shared with CompanionWindows, not just the
        // window.
        QCOMPARE(reportMonth, QStringLiteral("MARCH"));
        QCOMPARE(home.clipboard.text(), clipboardFor(QStringLiteral("MARCH"), QStringLiteral("2026"), 4, 37, 0));
        break;
    case Behind::ResetQuestion:
        QCOMPARE(home.settings.readSetting(Report, QStringLiteral("Sessions")), QStringLiteral("0"));
        break;
    case Behind::PrintDialog:
        QVERIFY(QFile::exists(pdf));
        break;
    }
    // QTRY_VERIFY keeps processing events until the deferred deletion has run, and fails if its
    // timeout passes first.
    QTRY_VERIFY(!window);
}

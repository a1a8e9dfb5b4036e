/*
 * Drives AttendanceWindow, which shows an AttendanceReport as a summary, a chart of check-ins per
 * net and three tables (regulars, lapsed and first-timers), each with its own Export and Print
 * buttons. AttendanceSight builds the window over a throw-away TestHome and finds widgets by
 * object name. marchReport supplies three March nets with names that test CSV quoting and the
 * guard against formulas. The tests cover display, sorting, the empty and busy states, choosing a
 * period from the keyboard, CSV and PDF output and their failures, and closing while one of the
 * window's dialogs is open.
 */
#include "AttendanceWindowTest.h"

#include "CloseBehindDialog.h"
#include "FileSizeLimit.h"
#include "ModalDialog.h"
#include "TestHome.h"
#include "history/AttendanceCommand.h"
#include "history/AttendanceReport.h"
#include "history/AttendanceWindow.h"
#include "history/HistoryService.h"
#include "platform/FileSizeSignal.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Rows = QList<QStringList>;

// A local time in 2026, at 20:00 unless another hour is given.
QDateTime at(int month, int day, int hour = 20)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, 0));
}

// Three nets of March; a name with a comma and quotes, and one that would be a formula.
AttendanceReport marchReport()
{
    AttendanceReport report;
    report.period = AttendancePeriod::ThisMonth;
    report.days = AttendanceDays::of(AttendancePeriod::ThisMonth, QDate(2026, 3, 14));
    report.nets = {{at(3, 2), 12}, {at(3, 9), 17}, {at(3, 12, 19), 5}};
    report.regulars = {{QStringLiteral("K5ABC"), QStringLiteral("Ann Smith"), 3, QDate(2026, 3, 12)},
                       {QStringLiteral("W5XYZ"), QStringLiteral("Smith, \"Red\" Jr"), 2, QDate(2026, 3, 9)},
                       {QStringLiteral("N5Q"), QStringLiteral("=SUM(A1)"), 1, QDate(2026, 3, 2)}};
    // lapsedWeeks feeds the lapsed table's title, "Not heard in 6 weeks", and the name proposed
    // for its export file.
    report.lapsedWeeks = 6;
    // A null last-heard date is shown as "never".
    report.lapsed = {{QStringLiteral("KD5OLD"), QStringLiteral("Never Seen"), QDate()},
                     {QStringLiteral("KE5ZZ"), QStringLiteral("Bob"), QDate(2026, 1, 5)}};
    report.firstTimers = {{QStringLiteral("N5Q"), QStringLiteral("=SUM(A1)"), QDate(2026, 3, 2)}};
    return report;
}

// The window over a throw-away home, shown as the operator sees it.
class AttendanceSight
{
public:
    // home is declared before window, so its dialogs and folders exist when the window is built
    // from them.
    AttendanceSight() : window(home.dialogs, home.folders()) { window.show(); }

    QTableView *table(const char *name) const { return window.findChild<QTableView *>(QLatin1String(name)); }
    QPushButton *button(const QString &name) const { return window.findChild<QPushButton *>(name); }
    QLabel *label(const char *name) const { return window.findChild<QLabel *>(QLatin1String(name)); }
    QChartView *chart() const { return window.findChild<QChartView *>(QStringLiteral("chtAttendance")); }

    // Column captions read from the table's model.
    QStringList headers(const char *name) const
    {
        const QAbstractItemModel *model = table(name)->model();
        QStringList captions;
        for (int column = 0; column < model->columnCount(); ++column)
            captions.append(model->headerData(column, Qt::Horizontal).toString());
        return captions;
    }

    // Every cell's display text, row by row, in the order the model holds after any sorting.
    Rows rows(const char *name) const
    {
        const QAbstractItemModel *model = table(name)->model();
        Rows rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.append(model->index(row, column).data().toString());
            rows.append(cells);
        }
        return rows;
    }

    TestHome home;
    AttendanceWindow window;
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // Gives empty bytes when the file cannot be opened, so a missing file compares as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void AttendanceWindowTest::showsTheReport()
{
    AttendanceSight sight;
    sight.window.showReport(marchReport());

    QCOMPARE(sight.window.windowTitle(), QStringLiteral("Attendance"));
    // 12 + 17 + 5 = 34 check-ins over 3 nets is 11.33, shown to one decimal.
    QCOMPARE(sight.label("lblAttendanceSummary")->text(), QStringLiteral("3 nets, 11.3 check-ins a net on average"));
    QVERIFY(sight.chart()->isVisible());
    QVERIFY(!sight.label("lblAttendanceMessage")->isVisible());
    // The first series holds one point per net: x is the start in epoch milliseconds and y is the
    // check-in count.
    const auto *series = qobject_cast<QLineSeries *>(sight.chart()->chart()->series().value(0));
    QVERIFY(series);
    const QList<QPointF> points{{qreal(at(3, 2).toMSecsSinceEpoch()), 12},
                                {qreal(at(3, 9).toMSecsSinceEpoch()), 17},
                                {qreal(at(3, 12, 19).toMSecsSinceEpoch()), 5}};
    QCOMPARE(series->points(), points);

    QCOMPARE(sight.label("tblRegularsTitle")->text(), QStringLiteral("Regulars"));
    QCOMPARE(sight.headers("tblRegulars"),
             (QStringList{QStringLiteral("Call"), QStringLiteral("Name"), QStringLiteral("Check-ins"),
                          QStringLiteral("Last heard")}));
    QCOMPARE(sight.rows("tblRegulars"),
             (Rows{{QStringLiteral("K5ABC"), QStringLiteral("Ann Smith"), QStringLiteral("3"), QStringLiteral("2026-03-12")},
                   {QStringLiteral("W5XYZ"), QStringLiteral("Smith, \"Red\" Jr"), QStringLiteral("2"), QStringLiteral("2026-03-09")},
                   {QStringLiteral("N5Q"), QStringLiteral("=SUM(A1)"), QStringLiteral("1"), QStringLiteral("2026-03-02")}}));

    QCOMPARE(sight.label("tblLapsedTitle")->text(), QStringLiteral("Not heard in 6 weeks"));
    // The table's accessible name matches its title, so a screen reader announces it by that name.
    QCOMPARE(sight.table("tblLapsed")->accessibleName(), QStringLiteral("Not heard in 6 weeks"));
    QCOMPARE(sight.headers("tblLapsed"),
             (QStringList{QStringLiteral("Call"), QStringLiteral("Name"), QStringLiteral("Last heard")}));
    QCOMPARE(sight.rows("tblLapsed"),
             (Rows{{QStringLiteral("KD5OLD"), QStringLiteral("Never Seen"), QStringLiteral("never")},
                   {QStringLiteral("KE5ZZ"), QStringLiteral("Bob"), QStringLiteral("2026-01-05")}}));

    QCOMPARE(sight.label("tblFirstTimersTitle")->text(), QStringLiteral("First-timers"));
    QCOMPARE(sight.headers("tblFirstTimers"),
             (QStringList{QStringLiteral("Call"), QStringLiteral("Name"), QStringLiteral("First check-in")}));
    QCOMPARE(sight.rows("tblFirstTimers"),
             (Rows{{QStringLiteral("N5Q"), QStringLiteral("=SUM(A1)"), QStringLiteral("2026-03-02")}}));

    // A later report replaces every row rather than adding to them.
    AttendanceReport fewer = marchReport();
    // One regular removed leaves two rows, not three plus two.
    fewer.regulars.removeLast();
    sight.window.showReport(fewer);
    QCOMPARE(sight.rows("tblRegulars").size(), 2);
}

void AttendanceWindowTest::sortsNumbersAndDatesAsSuch()
{
    AttendanceSight sight;
    AttendanceReport report = marchReport();
    report.regulars = {{QStringLiteral("K5A"), QStringLiteral("A"), 9, QDate(2026, 3, 2)},
                       {QStringLiteral("K5B"), QStringLiteral("B"), 100, QDate(2026, 3, 9)},
                       {QStringLiteral("K5C"), QStringLiteral("C"), 12, QDate(2026, 3, 12)}};
    report.lapsed = {{QStringLiteral("K5D"), QStringLiteral("D"), QDate(2025, 12, 1)},
                     {QStringLiteral("K5E"), QStringLiteral("E"), QDate()},
                     {QStringLiteral("K5F"), QStringLiteral("F"), QDate(2025, 2, 1)}};
    sight.window.showReport(report);

    // Sorting compares the numbers and dates themselves. As text, "100" would sort before "12" and
    // "9", and a missing date comes before any real one.
    sight.table("tblRegulars")->sortByColumn(2, Qt::AscendingOrder);
    sight.table("tblLapsed")->sortByColumn(2, Qt::AscendingOrder);

    const auto column = [](const Rows &rows, int index) {
        QStringList cells;
        for (const QStringList &row : rows)
            cells.append(row.at(index));
        return cells;
    };
    QCOMPARE(column(sight.rows("tblRegulars"), 2), (QStringList{QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("100")}));
    QCOMPARE(column(sight.rows("tblLapsed"), 2),
             (QStringList{QStringLiteral("never"), QStringLiteral("2025-02-01"), QStringLiteral("2025-12-01")}));

    // The next report comes in its own order.
    sight.window.showReport(report);
    // The earlier sort by check-ins gave K5A, K5C, K5B; showing the report again brings back its
    // own order.
    QCOMPARE(column(sight.rows("tblRegulars"), 0), (QStringList{QStringLiteral("K5A"), QStringLiteral("K5B"), QStringLiteral("K5C")}));
}

void AttendanceWindowTest::emptyPeriodSaysSo()
{
    AttendanceSight sight;
    sight.window.showReport(marchReport());
    // An empty report has no nets or rows, but its period and days are still set.
    AttendanceReport empty;
    empty.period = AttendancePeriod::ThisYear;
    empty.days = AttendanceDays::of(AttendancePeriod::ThisYear, QDate(2026, 3, 14));

    sight.window.showReport(empty);

    QVERIFY(sight.label("lblNoNets")->isVisible());
    QCOMPARE(sight.label("lblNoNets")->text(), QStringLiteral("No nets in this period."));
    QVERIFY(!sight.chart()->isVisible());
    QVERIFY(!sight.label("lblAttendanceSummary")->isVisible());
    QVERIFY(sight.rows("tblRegulars").isEmpty());
    // The window's period follows the report it shows.
    QCOMPARE(sight.window.period(), AttendancePeriod::ThisYear);

    // A period with nets brings the chart back.
    sight.window.showReport(marchReport());
    QVERIFY(sight.chart()->isVisible());
    QVERIFY(!sight.label("lblNoNets")->isVisible());
    QVERIFY(sight.label("lblAttendanceSummary")->isVisible());
}

void AttendanceWindowTest::messageStandsInPlaceOfFigures()
{
    AttendanceSight sight;
    QLabel *message = sight.label("lblAttendanceMessage");
    sight.window.showReport(marchReport());

    // Busy keeps the last figures in view, unlike an error message below.
    sight.window.showBusy();
    QCOMPARE(message->text(), AttendanceWindow::busyText());
    QVERIFY(message->isVisible());
    // The last figures stay, but nothing in them can be exported while a period is read.
    QVERIFY(sight.table("tblRegulars")->isVisible());
    QVERIFY(!sight.button(QStringLiteral("tblRegularsExport"))->isEnabled());

    // An error message hides both the tables and the chart.
    const QString cannot = QStringLiteral("The net history could not be read: database is locked");
    sight.window.showMessage(cannot);
    QCOMPARE(message->text(), cannot);
    QVERIFY(message->isVisible());
    QVERIFY(!sight.table("tblRegulars")->isVisible());
    QVERIFY(!sight.chart()->isVisible());

    sight.window.showReport(marchReport());
    QVERIFY(!message->isVisible());
    QVERIFY(sight.chart()->isVisible());
    // Export is enabled again once a report is shown.
    QVERIFY(sight.button(QStringLiteral("tblRegularsExport"))->isEnabled());
}

void AttendanceWindowTest::periodChosenFromTheKeyboard_data()
{
    QTest::addColumn<AttendancePeriod>("shown");
    QTest::addColumn<int>("key");
    QTest::addColumn<AttendancePeriod>("chosen");

    // The rows imply the chooser's order: this month, this year, last 12 months, all nets.
    QTest::newRow("down from this month") << AttendancePeriod::ThisMonth << int(Qt::Key_Down) << AttendancePeriod::ThisYear;
    QTest::newRow("up from all nets") << AttendancePeriod::All << int(Qt::Key_Up) << AttendancePeriod::Last12Months;
    QTest::newRow("end") << AttendancePeriod::ThisYear << int(Qt::Key_End) << AttendancePeriod::All;
    QTest::newRow("home") << AttendancePeriod::Last12Months << int(Qt::Key_Home) << AttendancePeriod::ThisMonth;
}

void AttendanceWindowTest::periodChosenFromTheKeyboard()
{
    QFETCH(AttendancePeriod, shown);
    QFETCH(int, key);
    QFETCH(AttendancePeriod, chosen);
    AttendanceSight sight;
    QSignalSpy spy(&sight.window, &AttendanceWindow::periodChosen);
    AttendanceReport report = marchReport();
    report.period = shown;
    sight.window.showReport(report);
    sight.window.setPeriod(shown);
    // Key presses reach only the active window, so the test waits for it to become active.
    QVERIFY(QTest::qWaitForWindowActive(&sight.window));
    QCOMPARE(spy.size(), 0);   // only the operator's choice is told
    auto *box = sight.window.findChild<QComboBox *>(QStringLiteral("cboPeriod"));
    QCOMPARE(box->currentText(), AttendanceDays::caption(shown));

    // Alt+P reaches the chooser from anywhere in the window.
    sight.button(QStringLiteral("tblFirstTimersPrint"))->setFocus();
    QTest::keyClick(&sight.window, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key(key));

    QCOMPARE(spy.size(), 1);
    // The signal's one argument is the newly chosen period.
    QCOMPARE(spy.first().first().value<AttendancePeriod>(), chosen);
    QCOMPARE(sight.window.period(), chosen);
}

void AttendanceWindowTest::exportWritesTheShownRows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("sessionsFolder");
    QTest::addColumn<QString>("proposed");   // under the home folder
    QTest::addColumn<QByteArray>("bytes");

    // The expected bytes start with a byte order mark and end each line with CRLF. A field holding
    // a comma or quote is quoted, with inner quotes doubled, and a field starting with "=" gets a
    // leading apostrophe.
    QTest::newRow("regulars, into the Sessions folder")
        << QStringLiteral("tblRegulars") << true << QStringLiteral("/DORVA Net/Sessions/Regulars 2026-03-14.csv")
        << QByteArray("\xEF\xBB\xBF" "Call,Name,Check-ins,Last heard\r\n"
                      "K5ABC,Ann Smith,3,2026-03-12\r\n"
                      "W5XYZ,\"Smith, \"\"Red\"\" Jr\",2,2026-03-09\r\n"
                      "N5Q,'=SUM(A1),1,2026-03-02\r\n");
    // Without a Sessions folder, the proposed file goes under Documents, named after the table's
    // title and 2026-03-14.
    QTest::newRow("lapsed, into the documents without a Sessions folder")
        << QStringLiteral("tblLapsed") << false << QStringLiteral("/Documents/Not heard in 6 weeks 2026-03-14.csv")
        << QByteArray("\xEF\xBB\xBF" "Call,Name,Last heard\r\n"
                      "KD5OLD,Never Seen,never\r\n"
                      "KE5ZZ,Bob,2026-01-05\r\n");
    QTest::newRow("first-timers")
        << QStringLiteral("tblFirstTimers") << true << QStringLiteral("/DORVA Net/Sessions/First-timers 2026-03-14.csv")
        << QByteArray("\xEF\xBB\xBF" "Call,Name,First check-in\r\n"
                      "N5Q,'=SUM(A1),2026-03-02\r\n");
}

void AttendanceWindowTest::exportWritesTheShownRows()
{
    QFETCH(QString, table);
    QFETCH(bool, sessionsFolder);
    QFETCH(QString, proposed);
    QFETCH(QByteArray, bytes);
    AttendanceSight sight;
    // The Sessions folder is created only for rows that want it.
    if (sessionsFolder)
        QVERIFY(QDir().mkpath(sight.home.folders().sessionFolder()));
    sight.window.showReport(marchReport());
    const QString path = sight.home.path() + QStringLiteral("/attendance.csv");
    // The fake chooser answers with this path, whatever it proposed.
    sight.home.dialogs.files = {path};

    QTest::mouseClick(sight.button(table + QStringLiteral("Export")), Qt::LeftButton);

    QCOMPARE(sight.home.dialogs.choosers.size(), 1);
    const FakeDialogs::Chooser &chooser = sight.home.dialogs.choosers.first();
    QVERIFY(chooser.save);
    // start is where the chooser opens: the proposed name under the home path.
    QCOMPARE(chooser.start, sight.home.path() + proposed);
    QCOMPARE(chooser.defaultSuffix, QStringLiteral("csv"));
    // The file holds exactly the rows shown, byte for byte.
    QCOMPARE(fileBytes(path), bytes);
    QVERIFY(sight.home.dialogs.asked.isEmpty());
}

void AttendanceWindowTest::refusedExportIsTold()
{
    FileSizeSignal::ignore();   // as at the program's start
    AttendanceSight sight;
    sight.window.showReport(marchReport());
    const QString path = sight.home.path() + QStringLiteral("/regulars.csv");
    const QByteArray old = "Call,Name\r\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    sight.home.dialogs.files = {path};

    {
        // The limit equals the old file's size, so writing the longer CSV fails, and the old file
        // must come out unchanged.
        const FileSizeLimit limit(old.size());
        QTest::mouseClick(sight.button(QStringLiteral("tblRegularsExport")), Qt::LeftButton);
    }

    QCOMPARE(fileBytes(path), old);
    QCOMPARE(sight.home.dialogs.asked.size(), 1);
    const FakeDialogs::Asked &told = sight.home.dialogs.asked.first();
    QCOMPARE(told.icon, Dialogs::Icon::Critical);
    // The title names the action. The text names the table and the path, followed by the system's
    // error.
    QCOMPARE(told.title, QStringLiteral("Export CSV"));
    QCOMPARE(told.text,
             QStringLiteral("Regulars could not be exported to %1.\n\nCannot write %1: File too large").arg(path));
}

void AttendanceWindowTest::printsToPdf()
{
    AttendanceSight sight;
    AttendanceReport report = marchReport();
    // Enough rows for more than one page.
    for (int i = 0; i < 150; ++i)
        report.regulars.append({QStringLiteral("K5R%1").arg(i), QStringLiteral("Regular %1").arg(i), 1, QDate(2026, 3, 2)});
    sight.window.showReport(report);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("regulars.pdf"));
    sight.window.printer().setOutputFormat(QPrinter::PdfFormat);
    sight.window.printer().setOutputFileName(pdf);
    whenShown<QPrintDialog>([](QPrintDialog &dialog) { dialog.accept(); });

    QTest::mouseClick(sight.button(QStringLiteral("tblRegularsPrint")), Qt::LeftButton);

    const QByteArray printed = fileBytes(pdf);
    QVERIFY(printed.startsWith("%PDF-"));
    // With the 3 March regulars plus 150 more, 153 rows need at least two pages. The trailing
    // newline is part of the match, so "/Type /Pages" entries are not counted.
    QVERIFY(printed.count("/Type /Page\n") >= 2);
    QVERIFY(sight.home.dialogs.asked.isEmpty());
}

void AttendanceWindowTest::failedPdfIsTold()
{
    AttendanceSight sight;
    sight.window.showReport(marchReport());
    QTemporaryDir dir;
    // The "gone" folder does not exist, so the PDF cannot be created there.
    const QString pdf = dir.filePath(QStringLiteral("gone/lapsed.pdf"));
    sight.window.printer().setOutputFormat(QPrinter::PdfFormat);
    sight.window.printer().setOutputFileName(pdf);
    whenShown<QPrintDialog>([](QPrintDialog &dialog) { dialog.accept(); });

    QTest::mouseClick(sight.button(QStringLiteral("tblLapsedPrint")), Qt::LeftButton);

    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(sight.home.dialogs.asked.size(), 1);
    QCOMPARE(sight.home.dialogs.asked.first().icon, Dialogs::Icon::Critical);
    // Only the start of the message is fixed here; the error text after it is not checked.
    QVERIFY2(sight.home.dialogs.asked.first().text.startsWith(
                 QStringLiteral("Not heard in 6 weeks could not be saved to %1.\n\n").arg(pdf)),
             qPrintable(sight.home.dialogs.asked.first().text));
}

void AttendanceWindowTest::closedWhileItsDialogRuns_data()
{
    QTest::addColumn<CloseRoute>("route");
    QTest::addColumn<QString>("button");   // opens the dialog
    QTest::addColumn<bool>("printDialog"); // the print dialog rather than the file chooser

    // Two routes times three tables times two dialogs make twelve rows.
    const std::pair<CloseRoute, const char *> routes[] = {{CloseRoute::Close, "closed"},
                                                          {CloseRoute::AccessibleCloseButton, "Close pressed by a screen reader"}};
    for (const auto &[route, how] : routes) {
        for (const char *table : {"tblRegulars", "tblLapsed", "tblFirstTimers"}) {
            QTest::addRow("%s, %s during Export CSV", table, how) << route << QStringLiteral("%1Export").arg(table) << false;
            QTest::addRow("%s, %s during Print", table, how) << route << QStringLiteral("%1Print").arg(table) << true;
        }
    }
}

// The window is its owner's (Reports > Attendance), deleted when closed. A close behind
// its file chooser or print dialog, in the dialog's event loop, hides it at once; it goes
// only once the export or print, which still runs, has returned.
void AttendanceWindowTest::closedWhileItsDialogRuns()
{
    QFETCH(CloseRoute, route);
    QFETCH(QString, button);
    QFETCH(bool, printDialog);
    TestHome home;
    HistoryLocation location;
    location.sqlitePath = home.path() + QStringLiteral("/history.sqlite");
    // A real HistoryService over a new SQLite file in the throw-away home.
    HistoryService history(location);
    const Folders folders = home.folders();
    QWidget mainWindow;
    // The lambda gives no known members; 8 is passed as it stands.
    AttendanceCommand command(history, home.dialogs, folders, home.clock, mainWindow, [] { return QList<KnownMember>(); },
                              8);
    command.show();
    const QPointer<AttendanceWindow> window = command.window();
    // Waits for the first read to finish, which hides the message label, before any button is
    // pressed.
    QTRY_VERIFY(window->findChild<QLabel *>(QStringLiteral("lblAttendanceMessage"))->isHidden());

    const QString path = home.path() + (printDialog ? QStringLiteral("/printed.pdf") : QStringLiteral("/exported.csv"));
    if (printDialog) {
        window->printer().setOutputFormat(QPrinter::PdfFormat);
        window->printer().setOutputFileName(path);
        whenShown<QPrintDialog>([window, route](QPrintDialog &dialog) {
            closeBehindDialog(window, route, QStringLiteral("cmdClose"));
            dialog.accept();
        });
    } else {
        home.dialogs.files = {path};
        // whileOpen runs while the fake file chooser is open, so the close happens inside the
        // export's chooser just as it does in the print dialog above.
        home.dialogs.whileOpen = [window, route] { closeBehindDialog(window, route, QStringLiteral("cmdClose")); };
    }

    QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton);

    // The file exists, so the export or print finished despite the close.
    QVERIFY(QFile::exists(path));
    // QTRY_VERIFY processes events until the QPointer turns null, which gives the deferred
    // deletion time to run.
    QTRY_VERIFY(!window);
    QVERIFY(!command.window());
}

/*
 * Shows the month's stored figures and sends them out as a report. The figures are read from the
 * settings store into fields and labels. Copying or printing first confirms the report month, then
 * builds the text from those fields, the month and the year worked out from today. The month
 * string belongs to the caller, so a month chosen here stays chosen for later copies, prints and
 * windows. Resetting empties the stored month and reads the figures again.
 */
#include "ReportWindow.h"

#include "CentreOnScreen.h"
#include "MonthDialog.h"
#include "MonthlyTallies.h"
#include "ReportMonth.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/WindowHold.h"
#include "widgets/DocumentPrinter.h"
#include "widgets/NamedWidgets.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

// Creates the labels and buttons, lays them out and wires the buttons. It reads the figures before
// sizing, so adjustSize and the centring work on the window as it is first shown.
ReportWindow::ReportWindow(SettingsStore &store, Dialogs &dialogs, Clipboard &clipboard, const Clock &clock,
                           QString &reportMonth, QWidget *parent)
    : QDialog(parent), store_(store), dialogs_(dialogs), clipboard_(clipboard), clock_(clock),
      reportMonth_(reportMonth), printer_(std::make_unique<DocumentPrinter>(dialogs))
{
    setObjectName(QStringLiteral("FrmReport"));
    setWindowTitle(QStringLiteral("VRDN MONTHLY REPORT"));

    QLabel *sessionsCaption = NamedWidgets::label(this, "lblSessions", QStringLiteral("SESSIONS CALLED:"));
    sessionsFigure_ = NamedWidgets::label(this, "lblSC", QStringLiteral("0"));
    QLabel *checkinsCaption = NamedWidgets::label(this, "Label1", QStringLiteral("TOTAL CHECKINS:"));
    checkinsFigure_ = NamedWidgets::label(this, "lblTchkin", QStringLiteral("0"));
    QLabel *trafficCaption = NamedWidgets::label(this, "lblTrafficCaption", QStringLiteral("TOTAL TRAFFIC:"));
    trafficFigure_ = NamedWidgets::label(this, "lblTraffic", QStringLiteral("0"));
    QLabel *averageCaption = NamedWidgets::label(this, "lblAverageCaption", QStringLiteral("AVERAGE CHECKINS PER NET:"));
    averageFigure_ = NamedWidgets::label(this, "lblAverage", QStringLiteral("0"));
    copyButton_ = NamedWidgets::button(this, "cmdCopy", QStringLiteral("COPY REPORT TO CLIPBOARD"));
    resetButton_ = NamedWidgets::button(this, "cmdReset", QStringLiteral("RESET REPORT"));
    printButton_ = NamedWidgets::button(this, "cmdPrint", QStringLiteral("&PRINT"));
    closeButton_ = NamedWidgets::button(this, "cmdClose", QStringLiteral("&CLOSE"));
    // Red, so the button that empties the month is never pressed by mistake.
    QPalette red = resetButton_->palette();
    red.setColor(QPalette::Button, QColor(255, 0, 0));
    resetButton_->setPalette(red);
    resetButton_->setAutoFillBackground(true);

    auto *figures = new QGridLayout;
    figures->addWidget(sessionsCaption, 0, 0);
    figures->addWidget(sessionsFigure_, 0, 1);
    figures->addWidget(checkinsCaption, 1, 0);
    figures->addWidget(checkinsFigure_, 1, 1);
    figures->addWidget(trafficCaption, 2, 0);
    figures->addWidget(trafficFigure_, 2, 1);
    figures->addWidget(averageCaption, 3, 0);
    figures->addWidget(averageFigure_, 3, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {printButton_, closeButton_})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    layout->addWidget(copyButton_);
    layout->addWidget(resetButton_);
    layout->addLayout(buttons);

    connect(copyButton_, &QPushButton::clicked, this, &ReportWindow::copyReport);
    connect(resetButton_, &QPushButton::clicked, this, &ReportWindow::resetReport);
    connect(printButton_, &QPushButton::clicked, this, &ReportWindow::printReport);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);

    readFigures();
    adjustSize();
    centreOnScreen(*this);
}

// Defined here, where DocumentPrinter is a complete type, because std::unique_ptr needs the full
// type to delete what it holds.
ReportWindow::~ReportWindow() = default;

// Copy and print use these fields, not the store, so figures changed in the store after this call
// show only after another readFigures.
void ReportWindow::readFigures()
{
    sessions_ = monthFigure(store_, ReportKeys::Sessions);
    checkins_ = monthFigure(store_, ReportKeys::Checkins);
    traffic_ = monthFigure(store_, ReportKeys::Traffic);
    sessionsFigure_->setText(QString::number(sessions_));
    checkinsFigure_->setText(QString::number(checkins_));
    trafficFigure_->setText(QString::number(traffic_));
    averageFigure_->setText(ReportText::averageText(sessions_, checkins_));
}

void ReportWindow::confirmMonth()
{
    // No default button is set, and only an explicit No opens the month chooser; Yes or any other
    // answer keeps the current month.
    const Dialogs::Button answer = dialogs_.message(this, QString(), monthQuestion(reportMonth_),
                                                    Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation,
                                                    Dialogs::Button::None);
    if (answer != Dialogs::Button::No)
        return;
    MonthDialog chooser(this);
    WindowHold::exec(chooser);
    // Closed without a choice, the month stays.
    if (chooser.chosenMonth())
        reportMonth_ = ReportMonth::nameOf(chooser.chosenMonth());
}

ReportText ReportWindow::currentReport() const
{
    // The year is worked out from the clock at each call, so a report built in January for
    // DECEMBER names the year before.
    return buildReportText(reportMonth_, ReportMonth::yearFor(clock_.now().date(), reportMonth_), sessions_,
                           checkins_, traffic_);
}

void ReportWindow::copyReport()
{
    confirmMonth();
    const ReportText report = currentReport();
    // The subject is stored before the clipboard is filled, and the button keeps its REPORT COPIED
    // caption for as long as the window stays open.
    store_.writeSetting(ReportKeys::Section, ReportKeys::Subject, report.subject);
    clipboard_.setText(report.clipboardText());
    copyButton_->setText(QStringLiteral("REPORT COPIED"));
}

void ReportWindow::resetReport()
{
    // No is the default button, and only No stops the reset: any other answer empties the month.
    const Dialogs::Button answer = dialogs_.message(this, QStringLiteral("DELETE MONTHLY REPORT"),
                                                    QStringLiteral("ARE YOU SURE!"), Dialogs::Buttons::YesNo,
                                                    Dialogs::Icon::Question, Dialogs::Button::No);
    if (answer == Dialogs::Button::No)
        return;
    resetMonth(store_);
    // Reading again right after the reset makes the labels, and any copy or print that follows,
    // show the emptied figures.
    readFigures();
    // Once is enough: the month is empty until the window is opened again.
    resetButton_->setEnabled(false);
}

QPrinter &ReportWindow::printer()
{
    return printer_->printer();
}

void ReportWindow::printReport()
{
    confirmMonth();
    // The month is confirmed before the print dialog opens; DocumentPrinter is given printOn as
    // the step that draws the report on the chosen device.
    printer_->print(this, QStringLiteral("The report"), [this](QPagedPaintDevice &device) { printOn(device); });
}

void ReportWindow::printOn(QPagedPaintDevice &device) const
{
    const ReportText report = currentReport();
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSize(12);
    document.setDefaultFont(font);
    QString text = report.subject + QStringLiteral("\n\n") + report.body;
    // The body's CR LF breaks become plain line feeds for the text document, keeping the same
    // lines as the clipboard text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    document.setPlainText(text);
    document.print(&device);
}

/*
 * Shows a net's report read-only in a fixed-pitch text box with Copy, Print and Close buttons.
 * setNet keeps a copy of the net and makes the text from it using the clock's current time. Copy
 * and Print each make the text again before using it, so a running net's figures match the moment
 * of the action. Printing goes through DocumentPrinter, which calls printOn with the chosen
 * device.
 */
#include "NetReportWindow.h"

#include "widgets/DocumentPrinter.h"

#include "NetReport.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

// The DocumentPrinter is created here with the same Dialogs and kept for the window's life, so its
// printer settings carry over from one print to the next.
NetReportWindow::NetReportWindow(Dialogs &dialogs, Clipboard &clipboard, const Clock &clock, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs), clipboard_(clipboard), clock_(clock), printer_(std::make_unique<DocumentPrinter>(dialogs))
{
    setObjectName(QStringLiteral("netReportWindow"));
    setWindowTitle(QStringLiteral("Net Report"));

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("reportText"));
    text_->setAccessibleName(QStringLiteral("Net report"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for a whole line of the report.
    text_->setMinimumWidth(int(text_->fontMetrics().horizontalAdvance(QString(NetReport::MaxLineLength + 4, u'M'))));
    text_->setMinimumHeight(text_->fontMetrics().lineSpacing() * 24);

    copyButton_ = new QPushButton(QStringLiteral("&Copy"), this);
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    printButton_ = new QPushButton(QStringLiteral("&Print"), this);
    printButton_->setObjectName(QStringLiteral("printButton"));
    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {copyButton_, printButton_, closeButton_})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);

    // Close calls QDialog::close. Copy and Print call member functions, which refresh the text
    // first.
    connect(copyButton_, &QPushButton::clicked, this, &NetReportWindow::copyReport);
    connect(printButton_, &QPushButton::clicked, this, &NetReportWindow::printReport);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
}

// Defined here, where DocumentPrinter is a complete type, because the unique_ptr needs the
// complete type to delete it.
NetReportWindow::~NetReportWindow() = default;

void NetReportWindow::setNet(const HistoryNet &net)
{
    net_ = net;
    refresh();
}

QString NetReportWindow::reportText() const
{
    return text_->toPlainText();
}

void NetReportWindow::refresh()
{
    text_->setPlainText(NetReport::text(net_, clock_.now()));
}

// Copies what the box shows right after it has been made again, so the clipboard and the screen
// match.
void NetReportWindow::copyReport()
{
    refresh();
    clipboard_.setText(reportText());
}

QPrinter &NetReportWindow::printer()
{
    return printer_->printer();
}

void NetReportWindow::printReport()
{
    refresh();
    // The lambda captures this; it is handed to the printer only for the length of this call.
    printer_->print(this, QStringLiteral("The net report"), [this](QPagedPaintDevice &device) { printOn(device); });
}

void NetReportWindow::printOn(QPagedPaintDevice &device) const
{
    // The report is laid out again in a local document with a 10-point fixed-pitch font, so the
    // printed text does not depend on the on-screen font size.
    QTextDocument document;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    document.setDefaultFont(font);
    document.setPlainText(reportText());
    document.print(&device);
}

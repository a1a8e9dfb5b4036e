/*
 * Prints a document through the print dialog on one QPrinter owned for this object's life, so
 * choices made in the dialog stay for the next print. A PDF going to a named file is made through
 * PdfFileWriter. All other output goes straight to the printer. A failed save is shown in a
 * critical message with the file's path and the reason.
 */
#include "AttendancePrint.h"

#include "platform/Dialogs.h"
#include "platform/FileName.h"
#include "platform/PdfFileWriter.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

AttendancePrint::AttendancePrint(Dialogs &dialogs)
    : dialogs_(dialogs), printer_(std::make_unique<QPrinter>())
{
}

AttendancePrint::~AttendancePrint() = default;

void AttendancePrint::print(QWidget *parent, const QTextDocument &document, const QString &what)
{
    QPrintDialog dialog(printer_.get(), parent);
    // Cancelling the dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only PDF output with a file name goes through savePdf; other output goes straight to the
    // printer.
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) {
        // Control characters are removed from the chosen file name before it is used.
        printer_->setOutputFileName(FileName::withoutControlCharacters(printer_->outputFileName()));
        savePdf(parent, document, what);
    } else {
        document.print(printer_.get());
    }
}

void AttendancePrint::savePdf(QWidget *parent, const QTextDocument &document, const QString &what)
{
    // Written whole, so a full disk never leaves half a table where an older file stood.
    const QString path = printer_->outputFileName();
    // The page is set up from the printer's layout, resolution and PDF version, with `what` and
    // the program title.
    const PdfFileWriter::Page page{printer_->pageLayout(), printer_->resolution(), printer_->pdfVersion(), what,
                                   Dialogs::programTitle()};
    const QString reason = PdfFileWriter::write(path, page, [&document](QPdfWriter &writer) { document.print(&writer); });
    // An empty reason means the file was written.
    if (!reason.isEmpty())
        tellFailure(parent, what, path, reason);
}
void AttendancePrint::tellFailure(QWidget *parent, const QString &what, const QString &path, const QString &reason)
{
    dialogs_.message(parent, QString(),
                     QStringLiteral("%1 could not be saved to %2.\n\n%3").arg(what, QDir::toNativeSeparators(path), reason),
                     Dialogs::Buttons::Ok, Dialogs::Icon::Critical, Dialogs::Button::Ok);
}

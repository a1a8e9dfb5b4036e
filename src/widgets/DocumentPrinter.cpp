/*
 * Runs the print dialog on one QPrinter that this object owns, so settings chosen in the dialog
 * carry over to the next print. When the dialog picks PDF output with a file name, PdfFileWriter
 * does the drawing instead of the printer. It uses the printer's page layout, resolution and PDF
 * version, and a failure is shown in a critical message with its reason. Otherwise the callback
 * draws straight onto the printer.
 */
#include "DocumentPrinter.h"

#include "platform/Dialogs.h"
#include "platform/FileName.h"
#include "platform/PdfFileWriter.h"
#include "platform/WindowHold.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

DocumentPrinter::DocumentPrinter(Dialogs &dialogs)
    : dialogs_(dialogs), printer_(std::make_unique<QPrinter>())
{
}

DocumentPrinter::~DocumentPrinter() = default;

bool DocumentPrinter::print(QWidget *parent, const QString &what, const Draw &draw)
{
    QPrintDialog dialog(printer_.get(), parent);
    // If the operator cancels the dialog, nothing is drawn and the call returns false.
    if (WindowHold::exec(dialog) != QDialog::Accepted)
        return false;
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) {
        // Control characters are removed from the chosen file name before the file is written.
        printer_->setOutputFileName(FileName::withoutControlCharacters(printer_->outputFileName()));
        return savePdf(parent, what, draw);
    }
    draw(*printer_);
    return true;
}

void DocumentPrinter::print(QWidget *parent, const QTextDocument &document, const QString &what)
{
    // The document paints itself onto whichever device the dialog leads to, either the printer or
    // the PDF writer.
    print(parent, what, [&document](QPagedPaintDevice &device) { document.print(&device); });
}

bool DocumentPrinter::savePdf(QWidget *parent, const QString &what, const Draw &draw)
{
    const QString path = printer_->outputFileName();
    // The printer's document name and creator are used when they are set; otherwise `what` and the
    // program title are used.
    const QString title = printer_->docName().isEmpty() ? what : printer_->docName();
    const QString creator = printer_->creator().isEmpty() ? Dialogs::programTitle() : printer_->creator();
    const PdfFileWriter::Page page{printer_->pageLayout(), printer_->resolution(), printer_->pdfVersion(), title, creator};
    const QString reason = PdfFileWriter::write(path, page, [&draw](QPdfWriter &writer) { draw(writer); });
    if (!reason.isEmpty())
        tellFailure(parent, what, path, reason);
    // True only when PdfFileWriter returned no reason.
    return reason.isEmpty();
}

void DocumentPrinter::tellFailure(QWidget *parent, const QString &what, const QString &path, const QString &reason)
{
    dialogs_.message(parent, QString(),
                     QStringLiteral("%1 could not be saved to %2.\n\n%3").arg(what, QDir::toNativeSeparators(path), reason),
                     Dialogs::Buttons::Ok, Dialogs::Icon::Critical, Dialogs::Button::Ok);
}

#include "AttendancePrint.h"

#include "platform/Dialogs.h"
#include "platform/FileName.h"
#include "platform/WholeFileWriter.h"

#include <QBuffer>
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
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) {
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
    QBuffer pdf;
    if (!pdf.open(QIODevice::WriteOnly)) {
        tellFailure(parent, what, path, pdf.errorString());
        return;
    }
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(printer_->pageLayout());
        writer.setResolution(printer_->resolution());
        writer.setPdfVersion(printer_->pdfVersion());
        writer.setTitle(what);
        writer.setCreator(Dialogs::programTitle());
        document.print(&writer);
    }
    if (pdf.data().isEmpty()) {
        tellFailure(parent, what, path, QStringLiteral("The table could not be drawn as a PDF."));
        return;
    }
    if (const QString reason = WholeFileWriter::write(path, pdf.data()); !reason.isEmpty())
        tellFailure(parent, what, path, reason);
}

void AttendancePrint::tellFailure(QWidget *parent, const QString &what, const QString &path, const QString &reason)
{
    dialogs_.message(parent, QString(),
                     QStringLiteral("%1 could not be saved to %2.\n\n%3").arg(what, QDir::toNativeSeparators(path), reason),
                     Dialogs::Buttons::Ok, Dialogs::Icon::Critical, Dialogs::Button::Ok);
}

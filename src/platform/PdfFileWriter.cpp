#include "PdfFileWriter.h"

#include "WholeFileWriter.h"

#include <QBuffer>
#include <QPdfWriter>

namespace PdfFileWriter {

QString write(const QString &path, const Page &page, const std::function<void(QPdfWriter &)> &draw,
              const FileSystemCalls &calls)
{
    QBuffer pdf;
    if (!pdf.open(QIODevice::WriteOnly))
        return pdf.errorString();
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(page.layout);
        writer.setResolution(page.resolution);
        writer.setPdfVersion(page.version);
        writer.setTitle(page.title);
        writer.setCreator(page.creator);
        draw(writer);
    }
    // A writer that drew nothing would put an empty file over the old one.
    if (pdf.data().isEmpty())
        return QStringLiteral("Nothing could be drawn as a PDF.");
    return WholeFileWriter::write(path, pdf.data(), calls);
}

} // namespace PdfFileWriter

#pragma once

#include "FileSystemCalls.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>

#include <functional>

class QPdfWriter;

// Saves what `draw` paints as a PDF file, whole or not at all: the pages are drawn in
// memory first, then written through WholeFileWriter, so a full disk or a drawing that
// came out empty leaves the file that was there before. Empty text means the file is in
// place; otherwise the reason, in words.
namespace PdfFileWriter {

struct Page
{
    QPageLayout layout;
    int resolution = 1200;
    QPagedPaintDevice::PdfVersion version = QPagedPaintDevice::PdfVersion_1_4;
    QString title;
    QString creator;
};

QString write(const QString &path, const Page &page, const std::function<void(QPdfWriter &)> &draw,
              const FileSystemCalls &calls = FileSystemCalls::system());

} // namespace PdfFileWriter

#pragma once

#include "Ics309Header.h"
#include "Ics309Row.h"
#include "platform/FileSystemCalls.h"

#include <QList>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

// An ICS 309 communications log laid out like the paper form: the titled box, boxes 1
// to 4 (incident, operational period, net, radio operator), the log table (Time, FROM
// and TO with call and message number, Subject), then boxes 6 to 8 (prepared by, when,
// "Page X of Y"), all of it on every page. Each log line takes one line of the table;
// text too long for its cell ends in an ellipsis inside it.
namespace Ics309Pdf {

// Letter, portrait, half-inch margins.
QPageLayout pageLayout();
// The log lines that fit on one page of `layout`, and the pages `rows` lines take.
int rowsPerPage(const QPageLayout &layout);
int pageCount(qsizetype rows, const QPageLayout &layout);
// Draws every page on the device (a printer, a PDF writer), in its page layout.
void draw(QPagedPaintDevice &device, const Ics309Header &header, const QList<Ics309Row> &rows);
// Writes the log as a PDF file through PdfFileWriter: whole, or not at all with the
// reason in words. 2,000 lines take about half a second: a window runs it on a worker
// thread.
QString write(const QString &path, const Ics309Header &header, const QList<Ics309Row> &rows,
              const FileSystemCalls &calls = FileSystemCalls::system());

} // namespace Ics309Pdf

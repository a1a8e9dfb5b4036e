/*
 * Draws the ICS 309 form with a QPainter, working in points that Sheet turns into device pixels
 * from the page's printable-area corner. columnsFor fits the Time column to the widest time and
 * gives the rest of the width to Subject. FormPage repeats the same header boxes, ruled table and
 * footer on every page, with its own slice of the rows. draw measures rows per page from the
 * layout, then draws page after page, asking the device for a new page before each page after the
 * first. write hands draw to PdfFileWriter together with the Letter layout and the document's
 * title strings.
 */
#include "Ics309Pdf.h"

#include "platform/PdfFileWriter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

namespace Ics309Pdf {

namespace {

// Heights in points of the form's parts, top to bottom.
constexpr double TitleHeight = 30;
constexpr double FirstBoxesHeight = 44;
constexpr double SecondBoxesHeight = 34;
constexpr double TableHeadHeight = 30;
constexpr double RowHeight = 15;
constexpr double FooterHeight = 34;
constexpr double FormNameHeight = 14;
// Everything but the table rows takes 186 points in total; rowsPerPage fills the rest of the page
// height with 15-point rows.
constexpr double FixedHeight =
    TitleHeight + FirstBoxesHeight + SecondBoxesHeight + TableHeadHeight + FooterHeight + FormNameHeight;

// Fixed widths of the call and message-number columns, in points; Padding is the inset on each
// side of a cell's text.
constexpr double CallWidth = 80;
constexpr double NumberWidth = 44;
constexpr double Padding = 3;

// Turns control characters such as tab and newline, and Unicode line and paragraph separators,
// into spaces one for one, so a cell's text keeps its length and never breaks onto a second line.
QString oneLine(const QString &text)
{
    QString flat = text;
    for (QChar &c : flat) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return flat;
}

// With both parts present this gives "name, call", each part trimmed; if either part is blank, the
// other comes back trimmed alone, and an empty string comes back when both are blank.
QString nameAndCall(const QString &name, const QString &call)
{
    if (name.trimmed().isEmpty() || call.trimmed().isEmpty())
        return (name + call).trimmed();
    return name.trimmed() + QStringLiteral(", ") + call.trimmed();
}

QString dateText(const QDateTime &moment)
{
    // An invalid moment gives an empty string, so box 2 shows "Date From:    To: " with a gap
    // instead of a made-up date.
    return moment.isValid() ? moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString timeText(const QDateTime &moment)
{
    return moment.isValid() ? moment.toLocalTime().toString(QStringLiteral("HH:mm")) : QString();
}

QFont formFont(double points, bool bold = false)
{
    // If this family is missing, the SansSerif style hint lets Qt substitute another sans-serif
    // font.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// One page of the form, drawn in points from the top left of the page's printable area.
class Sheet
{
public:
    // The painter is held by reference and has to outlive the sheet; pixelsPerPoint scales every
    // point value to device pixels.
    Sheet(QPainter &painter, const QRectF &area, double pixelsPerPoint)
        : painter_(painter), area_(area), scale_(pixelsPerPoint)
    {
    }

    double width() const { return area_.width() / scale_; }
    double height() const { return area_.height() / scale_; }

    // Turns a rectangle in points, measured from the area's top left, into device pixels.
    QRectF rect(double x, double y, double w, double h) const
    {
        return QRectF(area_.left() + x * scale_, area_.top() + y * scale_, w * scale_, h * scale_);
    }

    void box(double x, double y, double w, double h) const
    {
        // The pen width is scaled as well, so lines stay 0.75 points thick at any device
        // resolution.
        painter_.setPen(QPen(Qt::black, 0.75 * scale_));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(rect(x, y, w, h));
    }

    // Text on one line inside the rectangle, cut with an ellipsis where it does not fit.
    void text(double x, double y, double w, double h, const QString &text, const QFont &font,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) const
    {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        // The text is inset by Padding on both sides; the width is clamped at zero so a very
        // narrow cell cannot give a negative rectangle.
        const QRectF inner = rect(x + Padding, y, std::max(0.0, w - 2 * Padding), h);
        // The metrics are taken on the painter's device, so the elision is measured at the same
        // resolution the text is drawn at.
        const QFontMetricsF metrics(font, painter_.device());
        painter_.drawText(inner, int(align), metrics.elidedText(oneLine(text), Qt::ElideRight, inner.width()));
    }

    // A numbered box: its caption small at the top, the value below.
    void labelledBox(double x, double y, double w, double h, const QString &label, const QStringList &values) const
    {
        box(x, y, w, h);
        text(x, y + 1, w, 11, label, formFont(7, true), Qt::AlignLeft | Qt::AlignTop);
        // The space under the 13-point caption is split evenly among the values: box 2 has h = 44
        // and two values, so each line is 15.5 points tall, starting 12 points down. An empty list
        // is treated as one line, so there is no division by zero.
        const double lineHeight = (h - 13) / std::max<qsizetype>(1, values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            text(x + 4, y + 12 + i * lineHeight, w - 4, lineHeight, values.at(i), formFont(10));
    }

    double textWidth(const QString &text, const QFont &font) const
    {
        // Divides by the scale so the width comes back in points, matching the rest of the layout.
        return QFontMetricsF(font, painter_.device()).horizontalAdvance(text) / scale_;
    }

private:
    QPainter &painter_;
    QRectF area_;
    double scale_;
};

struct Columns
{
    std::array<double, 7> edges{};   // left edges of Time, From call, From #, To call, To #, Subject, and the right edge
};

// The Time column is at least as wide as "00:00" and grows to fit the widest time, such as one
// with a date in front. The call and number columns follow at fixed widths, and Subject takes
// everything left over.
Columns columnsFor(const Sheet &sheet, const QList<Ics309Row> &rows)
{
    const QFont font = formFont(9);
    double time = sheet.textWidth(QStringLiteral("00:00"), font);
    for (const Ics309Row &row : rows)
        time = std::max(time, sheet.textWidth(row.time, font));
    // Adds 8 points for padding and slack, with a cap of 100 points. The edges are then 0, t,
    // t+80, t+124, t+204 and t+248, and on Letter the sheet's right edge is 540 points.
    time = std::min(time + 2 * Padding + 2, 100.0);
    Columns columns;
    const std::array<double, 5> widths{time, CallWidth, NumberWidth, CallWidth, NumberWidth};
    double x = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        columns.edges[i] = x;
        x += widths[i];
    }
    columns.edges[5] = x;
    columns.edges[6] = sheet.width();
    return columns;
}

class FormPage
{
public:
    // Holds references to the sheet, header and columns, so it must not outlive any of them.
    FormPage(const Sheet &sheet, const Ics309Header &header, const Columns &columns, int rowsPerPage)
        : sheet_(sheet), header_(header), columns_(columns), rowsPerPage_(rowsPerPage)
    {
    }

    // first is the index of this page's first row. Every page draws the full header, then
    // rowsPerPage_ table rows, then the footer.
    void draw(const QList<Ics309Row> &rows, qsizetype first, int page, int pages) const
    {
        double y = top();
        y = tableHead(y);
        const double w = sheet_.width();
        const auto &e = columns_.edges;
        for (int i = 0; i < rowsPerPage_; ++i) {
            // Each row's boxes are drawn even after the rows run out, so the last page is filled
            // with empty ruled lines down to the footer.
            for (size_t c = 0; c + 1 < e.size(); ++c)
                sheet_.box(e[c], y, e[c + 1] - e[c], RowHeight);
            if (first + i < rows.size()) {
                const Ics309Row &row = rows.at(first + i);
                const QFont font = formFont(9);
                // The message number goes under FROM; the TO message-number cell is left blank.
                const std::array<QString, 6> cells{row.time, row.from, row.messageNumber, row.to, QString(), row.subject};
                for (size_t c = 0; c < cells.size(); ++c)
                    sheet_.text(e[c], y, e[c + 1] - e[c], RowHeight, cells[c], font);
            }
            y += RowHeight;
        }
        footer(y, w, page, pages);
    }

private:
    // Draws the title and boxes 1 to 4 and returns the y just below them, 30 + 44 + 34 = 108
    // points.
    double top() const
    {
        const double w = sheet_.width();
        sheet_.box(0, 0, w, TitleHeight);
        sheet_.text(0, 0, w, TitleHeight, QStringLiteral("COMMUNICATIONS LOG (ICS 309)"), formFont(14, true),
                    Qt::AlignHCenter | Qt::AlignVCenter);
        double y = TitleHeight;
        const double half = w / 2;
        sheet_.labelledBox(0, y, half, FirstBoxesHeight, QStringLiteral("1. Incident Name:"), {header_.incidentName});
        sheet_.labelledBox(half, y, w - half, FirstBoxesHeight, QStringLiteral("2. Operational Period:"),
                           {QStringLiteral("Date From: %1   To: %2").arg(dateText(header_.periodFrom), dateText(header_.periodTo)),
                            QStringLiteral("Time From: %1   To: %2").arg(timeText(header_.periodFrom), timeText(header_.periodTo))});
        y += FirstBoxesHeight;
        sheet_.labelledBox(0, y, half, SecondBoxesHeight, QStringLiteral("3. Radio Net Name or Position/Tactical Call:"),
                           {header_.netNameOrPosition});
        sheet_.labelledBox(half, y, w - half, SecondBoxesHeight, QStringLiteral("4. Radio Operator (Name, Call Sign/ID):"),
                           {nameAndCall(header_.operatorName, header_.operatorCall)});
        return y + SecondBoxesHeight;
    }

    // A two-level head: Time and Subject span its full 30-point height. FROM and TO each span two
    // columns in the top half, and their call and number captions sit in the bottom half.
    double tableHead(double y) const
    {
        const auto &e = columns_.edges;
        const double half = TableHeadHeight / 2;
        const QFont font = formFont(8, true);
        const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
        const auto cell = [&](double left, double right, double top, double height, const QString &text) {
            sheet_.box(left, top, right - left, height);
            sheet_.text(left, top, right - left, height, text, font, centred);
        };
        cell(e[0], e[1], y, TableHeadHeight, QStringLiteral("Time"));
        cell(e[1], e[3], y, half, QStringLiteral("FROM"));
        cell(e[3], e[5], y, half, QStringLiteral("TO"));
        cell(e[5], e[6], y, TableHeadHeight, QStringLiteral("Subject"));
        cell(e[1], e[2], y + half, half, QStringLiteral("Call Sign/ID"));
        cell(e[2], e[3], y + half, half, QStringLiteral("Msg #"));
        cell(e[3], e[4], y + half, half, QStringLiteral("Call Sign/ID"));
        cell(e[4], e[5], y + half, half, QStringLiteral("Msg #"));
        return y + TableHeadHeight;
    }

    void footer(double y, double w, int page, int pages) const
    {
        // The footer boxes take 45%, 30% and the rest of the width; at 540 points that is 243, 162
        // and 135.
        const double prepared = w * 0.45;
        const double when = w * 0.30;
        sheet_.labelledBox(0, y, prepared, FooterHeight, QStringLiteral("6. Prepared By (Name, Call Sign/ID):"),
                           {nameAndCall(header_.preparedByName, header_.preparedByCall)});
        sheet_.labelledBox(prepared, y, when, FooterHeight, QStringLiteral("7. Date & Time Prepared:"),
                           {header_.preparedAt.isValid()
                                ? header_.preparedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                : QString()});
        sheet_.labelledBox(prepared + when, y, w - prepared - when, FooterHeight, QStringLiteral("8."),
                           {QStringLiteral("Page %1 of %2").arg(page).arg(pages)});
        // The form's name goes below the footer boxes, in the 14 points that FixedHeight keeps for
        // it.
        sheet_.text(0, y + FooterHeight, w, FormNameHeight, QStringLiteral("ICS 309"), formFont(8, true));
    }

    const Sheet &sheet_;
    const Ics309Header &header_;
    const Columns &columns_;
    const int rowsPerPage_;
};

} // namespace

QPageLayout pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                       QPageLayout::Point);
}

// Letter is 792 points tall, less two 36-point margins, which leaves 720. Then (720 - 186) / 15 =
// 35.6, so 35 rows fit. The result is never below 1, so the division in pageCount is safe.
int rowsPerPage(const QPageLayout &layout)
{
    const double height = layout.paintRect(QPageLayout::Point).height();
    return std::max(1, int((height - FixedHeight) / RowHeight));
}

int pageCount(qsizetype rows, const QPageLayout &layout)
{
    const int perPage = rowsPerPage(layout);
    // Rounds up: 70 rows at 35 per page gives 2 pages, and 71 gives 3. No rows still gives one
    // blank form.
    return std::max(1, int((rows + perPage - 1) / perPage));
}

void draw(QPagedPaintDevice &device, const Ics309Header &header, const QList<Ics309Row> &rows)
{
    const QPageLayout layout = device.pageLayout();
    const int resolution = device.logicalDpiY();
    QPainter painter(&device);
    // The painter starts at the printable area's corner.
    const QRectF area(QPointF(0, 0), layout.paintRectPixels(resolution).size());
    // A PDF point is 1/72 inch, so dividing the device's dots per inch by 72 gives the pixels per
    // point.
    const Sheet sheet(painter, area, resolution / 72.0);
    // Columns are measured once from all the rows, so every page has the same column edges.
    const Columns columns = columnsFor(sheet, rows);
    const int perPage = rowsPerPage(layout);
    const int pages = pageCount(rows.size(), layout);
    const FormPage form(sheet, header, columns, perPage);
    for (int page = 1; page <= pages; ++page) {
        // The device opens on its first page, so a new page is asked for only before pages 2
        // onward.
        if (page > 1)
            device.newPage();
        form.draw(rows, qsizetype(page - 1) * perPage, page, pages);
    }
}

// Returns whatever PdfFileWriter::write returns. The lambda captures header and rows by reference,
// so they must stay alive until the call returns.
QString write(const QString &path, const Ics309Header &header, const QList<Ics309Row> &rows,
              const FileSystemCalls &calls)
{
    const PdfFileWriter::Page page{pageLayout(), 1200, QPagedPaintDevice::PdfVersion_1_4,
                                   QStringLiteral("Communications Log (ICS 309)"), QStringLiteral("Kestrelo Net")};
    return PdfFileWriter::write(path, page, [&](QPdfWriter &writer) { draw(writer, header, rows); }, calls);
}

} // namespace Ics309Pdf

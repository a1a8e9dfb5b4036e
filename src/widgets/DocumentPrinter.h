#pragma once

#include <QString>

#include <functional>
#include <memory>

class Dialogs;
class QPagedPaintDevice;
class QPrinter;
class QTextDocument;
class QWidget;

// Prints what a window draws through the print dialog, on one printer that keeps its
// settings while the window is open. A PDF file chosen there is drawn in memory and
// written whole or not at all; a failure is told with its reason, so a full disk never
// leaves half a document where an older file stood.
class DocumentPrinter
{
public:
    using Draw = std::function<void(QPagedPaintDevice &)>;

    explicit DocumentPrinter(Dialogs &dialogs);
    ~DocumentPrinter();
    DocumentPrinter(const DocumentPrinter &) = delete;
    DocumentPrinter &operator=(const DocumentPrinter &) = delete;

    // Asks for a printer and draws on it; `what` names the document in a failure ("The
    // report"). False when cancelled or when the PDF could not be written.
    bool print(QWidget *parent, const QString &what, const Draw &draw);
    void print(QWidget *parent, const QTextDocument &document, const QString &what);
    QPrinter &printer() { return *printer_; }

private:
    bool savePdf(QWidget *parent, const QString &what, const Draw &draw);
    void tellFailure(QWidget *parent, const QString &what, const QString &path, const QString &reason);

    Dialogs &dialogs_;
    std::unique_ptr<QPrinter> printer_;
};

#pragma once

#include "history/HistoryNet.h"

#include <QDialog>

#include <memory>

class Clipboard;
class Clock;
class Dialogs;
class DocumentPrinter;
class QPagedPaintDevice;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

// "Net Report": a net's report (NetReport) shown read-only in a fixed-pitch box, copied to
// the clipboard or printed. A running net's report is made again at each copy and print,
// so its length runs to that moment.
class NetReportWindow : public QDialog
{
    Q_OBJECT

public:
    NetReportWindow(Dialogs &dialogs, Clipboard &clipboard, const Clock &clock, QWidget *parent = nullptr);
    ~NetReportWindow() override;

    void setNet(const HistoryNet &net);
    QString reportText() const;
    void copyReport();
    // Asks for a printer and prints the report on it. A PDF file is written whole or not
    // at all, and a failure is told.
    void printReport();
    void printOn(QPagedPaintDevice &device) const;
    // The printer the print dialog starts from; it keeps its settings while the window is open.
    QPrinter &printer();

private:
    void refresh();

    Dialogs &dialogs_;
    Clipboard &clipboard_;
    const Clock &clock_;
    HistoryNet net_;
    std::unique_ptr<DocumentPrinter> printer_;

    QPlainTextEdit *text_;
    QPushButton *copyButton_;
    QPushButton *printButton_;
    QPushButton *closeButton_;
};

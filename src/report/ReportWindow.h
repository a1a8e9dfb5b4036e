#pragma once

#include "ReportText.h"

#include <QDialog>

#include <memory>

class Clipboard;
class Clock;
class Dialogs;
class DocumentPrinter;
class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QPushButton;
class SettingsStore;

// "VRDN MONTHLY REPORT": the month's sessions and check-ins as stored when the window
// opened or last read them (readFigures), the report copied to the clipboard or printed, and the month's reset. The
// report's month belongs to the program run (the caller keeps it), and is confirmed, or
// chosen in the month dialog, before each copy and print; its year follows from today.
class ReportWindow : public QDialog
{
    Q_OBJECT

public:
    ReportWindow(SettingsStore &store, Dialogs &dialogs, Clipboard &clipboard, const Clock &clock,
                 QString &reportMonth, QWidget *parent = nullptr);
    ~ReportWindow() override;

    // Shows, copies and prints the figures as the store holds them now.
    void readFigures();
    void copyReport();
    void resetReport();
    // Asks for a printer and prints the report on it. A PDF file is written whole or not
    // at all, and a failure is told.
    void printReport();
    // The report as printed, on any paged device (a printer, a PDF file).
    void printOn(QPagedPaintDevice &device) const;
    // The printer the print dialog starts from; it keeps its settings while the window is open.
    QPrinter &printer();

    static QString monthQuestion(const QString &month)
    {
        return QStringLiteral("This Net Report is for the Month of ") + month + QStringLiteral(" Is this correct?");
    }

private:
    void confirmMonth();
    ReportText currentReport() const;

    SettingsStore &store_;
    Dialogs &dialogs_;
    Clipboard &clipboard_;
    const Clock &clock_;
    QString &reportMonth_;
    qint64 sessions_ = 0;
    qint64 checkins_ = 0;
    qint64 traffic_ = 0;
    std::unique_ptr<DocumentPrinter> printer_;

    QLabel *sessionsFigure_;
    QLabel *checkinsFigure_;
    QLabel *trafficFigure_;
    QLabel *averageFigure_;
    QPushButton *copyButton_;
    QPushButton *resetButton_;
    QPushButton *printButton_;
    QPushButton *closeButton_;
};

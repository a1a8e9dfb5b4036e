#pragma once

#include <QString>

#include <memory>

class Dialogs;
class QPrinter;
class QTextDocument;
class QWidget;

// Prints the attendance window's documents through the print dialog, on one printer
// that keeps its settings while the window is open. A PDF file is made in memory and
// written whole or not at all; a failure is told with its reason.
class AttendancePrint
{
public:
    explicit AttendancePrint(Dialogs &dialogs);
    ~AttendancePrint();
    AttendancePrint(const AttendancePrint &) = delete;
    AttendancePrint &operator=(const AttendancePrint &) = delete;

    // Asks for a printer and prints `document`, which is named `what` in a failure.
    void print(QWidget *parent, const QTextDocument &document, const QString &what);
    QPrinter &printer() { return *printer_; }

private:
    void savePdf(QWidget *parent, const QTextDocument &document, const QString &what);
    void tellFailure(QWidget *parent, const QString &what, const QString &path, const QString &reason);

    Dialogs &dialogs_;
    std::unique_ptr<QPrinter> printer_;
};

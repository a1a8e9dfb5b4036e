#pragma once

#include <QWidget>

class NetJournal;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The net's traffic list, in a small window beside the main window: a listing is typed
// in one row (station, precedence, destination, count, message numbers) and Enter lists
// it; the list shows what is still to pass first, the most urgent on top, and the total
// (QTC). The running net's journal holds the listings, so a crash restore brings them
// back; this window only shows them and records what the operator does.
class TrafficWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TrafficWindow(NetJournal &journal, QWidget *parent = nullptr);

    // Shows the listings as the journal holds them (after a restore, or a change).
    void refresh();
    // Opens the window with `station` ready in the station box.
    void openFor(const QString &station);

    // The parts a test drives.
    QLineEdit *stationBox() const { return station_; }
    QLineEdit *precedenceBox() const { return precedence_; }
    QLineEdit *destinationBox() const { return destination_; }
    QLineEdit *countBox() const { return count_; }
    QLineEdit *messageNumbersBox() const { return messages_; }
    QTableWidget *table() const { return table_; }
    QLabel *totalLabel() const { return total_; }
    QLabel *problemLabel() const { return problem_; }

    // Lists what the boxes hold; false (with the reason shown) when they do not read.
    bool listTyped();
    // Passed ↔ listed for the selected listing.
    void togglePassed();
    void removeSelected();

private:
    void buildEntryRow();
    void buildTable();
    int selectedNumber() const;
    void showProblem(const QString &text);
    void placeBesideParent();

    NetJournal &journal_;
    QLineEdit *station_;
    QLineEdit *precedence_;
    QLineEdit *destination_;
    QLineEdit *count_;
    QLineEdit *messages_;
    QPushButton *list_;
    QTableWidget *table_;
    QLabel *total_;
    QLabel *problem_;
    bool placed_ = false;
};

#pragma once

#include <QGroupBox>
#include <QStringList>

class ClubFlags;
class QListWidget;
class QListWidgetItem;
class StationLineMarks;

// "STATIONS IN THE NET": one line per checked-in station, in check-in order. Lines are
// counted from 1, as the stations' order counts them. It reports the operator's clicks
// and presses on a line and every change of the number of lines; what a click means is
// the window's.
class StationsPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit StationsPanel(QWidget *parent = nullptr);

    QListWidget *stationsList() const { return stationsList_; }

    // Adds a line at the end and keeps the newest four lines in view.
    void appendLine(const QString &text);
    // Replaces every line (an opened log), with the newest four lines in view.
    void replaceLines(const QStringList &lines);
    int lineCount() const;
    QString lineText(int position) const;
    void setLineText(int position, const QString &text);
    void removeLine(int position);
    void clear();
    // The selected line (from 1), 0 when none.
    int selectedLine() const;
    // The marks beside line `position`; a screen reader reads them after the line's text.
    void setLineMarks(int position, const StationLineMarks &marks, const ClubFlags &club);
    StationLineMarks lineMarks(int position) const;
    void clearSelection();

signals:
    // A click on a line (after its press).
    void lineClicked();
    // A line became the current one while the list has the focus (a click or the keyboard).
    void lineSelected();
    // A mouse press on the list: a right press opens the Edit menu and selects nothing.
    void pressed(Qt::MouseButton button, const QPoint &globalPos);
    void countChanged(int count);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showNewestLines();
    static void readMarksOut(QListWidgetItem *line);

    QListWidget *stationsList_;
};

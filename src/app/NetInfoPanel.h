#pragma once

#include <QGroupBox>

#include <optional>

class QLabel;
class QPushButton;

// "NET INFO": the CHECK INS, POWER and MEMBERS figures, net control and net manager.
// The two POWER tallies count themselves: a press (or Plus, Up) adds one, a right press
// (or Minus, Down) takes one away but never below 0. They are kept nowhere and start at 0. CHANGE only asks: the
// window opens the net manager dialog.
class NetInfoPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit NetInfoPanel(QWidget *parent = nullptr);

    // Shows the member count; at load, 350 turns the figure yellow and 390 red.
    void showMemberCount(int count, bool markLimits);
    void showCheckins(int count);
    // The CHECK INS figure as shown (its leading number).
    int checkinsFigure() const;

    void setNetControl(const QString &caption);
    QString netControl() const;
    // An opened log that another station began: NET CONTROL reads "ALT NET CONTROL" over
    // that station's caption. showOwnNetControl brings today's net control back.
    void showAlternateNetControl(const QString &caption);
    void showOwnNetControl();
    QString netControlHeading() const;
    // Today's net control, while an alternate one is shown too.
    QString ownNetControl() const { return ownNetControl_.value_or(netControl()); }
    void setNetManager(const QString &caption);
    QString netManager() const;
    // The POWER tallies of a restored net; nothing is counted.
    void setPowerTallies(int e, int c);

signals:
    void changeManagerRequested();
    // A press changed a POWER tally: `which` is 'E' or 'C', `tally` the figure now shown.
    void powerCounted(QChar which, int tally);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void countPower(QLabel *tally, bool takeAway);

    QLabel *checkinsCaption_;
    QLabel *checkinsFigure_;
    QLabel *powerCaption_;
    QLabel *powerETally_;
    QLabel *powerCTally_;
    QLabel *powerECaption_;
    QLabel *powerCCaption_;
    QLabel *membersCaption_;
    QLabel *membersFigure_;
    QLabel *netControlCaption_;
    QLabel *netControlLabel_;
    QLabel *netManagerCaption_;
    QLabel *netManagerLabel_;
    QPushButton *changeManagerButton_;
    // Today's net control while an alternate one is shown; empty otherwise.
    std::optional<QString> ownNetControl_;
};

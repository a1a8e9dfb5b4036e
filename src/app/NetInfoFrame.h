#pragma once

#include <QGroupBox>

class QLabel;
class QPushButton;

// "NET INFO": the CHECK INS, POWER and MEMBERS figures, net control and net manager.
// The two POWER tallies count themselves: a press adds one, a right press takes one
// away but never below 0. They are kept nowhere and start at 0.
class NetInfoFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit NetInfoFrame(QWidget *parent = nullptr);

    // Shows the member count; at load, 350 turns the figure yellow and 390 red.
    void showMemberCount(int count, bool markLimits);

    QLabel *Label6;      // "CHECK INS"
    QLabel *lblChkins;
    QLabel *Label1;      // "POWER"
    QLabel *lblPwrE;
    QLabel *lblPwrC;
    QLabel *Label8;      // "E"
    QLabel *Label10;     // "C"
    QLabel *Label5;      // "  MEMBERS"
    QLabel *lblMembers;
    QLabel *Label4;      // "NET CONTROL"
    QLabel *lblNetCtl;
    QLabel *Label2;      // "NET MANAGER"
    QLabel *lblNetMgr;
    QPushButton *CmdChange;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void countPower(QLabel *tally, bool rightButton);
};

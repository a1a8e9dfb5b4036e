#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmMain;

// "Change NET CONTROL/MANAGER": changes the net manager shown in NET INFO and kept in
// the store. CHANGE applies the two fields at once and the dialog stays open; CLOSE
// needs a name. The net control is settled at start-up and cannot be changed here.
// Opened from the NET INFO button it lives beside the main window and hands the focus
// back to the check-in box; opened from the menu it is modal.
class FrmNetCtl : public QDialog
{
    Q_OBJECT

public:
    explicit FrmNetCtl(frmMain &main);

    void Form_Load();
    void TxtMgrName_LostFocus();
    void TxtMgrCall_LostFocus();
    void CmdChange_Click();
    void CmdClrNM_Click();
    void cmdClose_Click();
    void Form_Unload();

    QGroupBox *FraNetMgr;
    QLabel *Label2;
    QLineEdit *TxtMgrName;
    QLabel *Label1;
    QLineEdit *TxtMgrCall;
    QPushButton *CmdChange;
    QPushButton *CmdClrNM;
    QPushButton *cmdClose;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    frmMain &main_;
};

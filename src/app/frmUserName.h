#pragma once

#include "NetIdentity.h"

#include <QDialog>
#include <QSize>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SettingsStore;

// "USER INFORMATION": shows the operator's stored name and call, lets EDIT replace them
// and asks whether the operator is today's net control. Continue puts the answers into
// the identity (and, after EDIT, into the store); closing it any other way leaves the
// identity as it was when the dialog opened. Start-up decides what the answers mean.
class frmUserName : public QDialog
{
    Q_OBJECT

public:
    frmUserName(NetIdentity &identity, SettingsStore &store, QSize screen, QWidget *parent = nullptr);

    void Form_Load();
    void CmdChange_Click();
    void CmdExit_Click();

    QLabel *lblUserName;
    QLineEdit *txtUser;
    QLabel *lblYourCallsign;
    QLineEdit *txtUserCall;
    QLabel *lblNCQuery;
    QRadioButton *OptYes;
    QPushButton *CmdChange;
    QPushButton *CmdExit;

protected:
    void done(int result) override;

private:
    NetIdentity &identity_;
    const NetIdentity before_;
    SettingsStore &store_;
    QSize screen_;
};

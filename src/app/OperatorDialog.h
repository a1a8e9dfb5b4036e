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
class OperatorDialog : public QDialog
{
    Q_OBJECT

public:
    OperatorDialog(NetIdentity &identity, SettingsStore &store, QSize screen, QWidget *parent = nullptr);

    // The name and call shown when the dialog opens (empty for a new operator).
    void showOperator(const QString &name, const QString &call);
    // EDIT: empties both fields for a new name and call.
    void startEditing();
    // Continue.
    void confirm();

protected:
    void done(int result) override;

private:
    void buildDialog();

    NetIdentity &identity_;
    const NetIdentity before_;
    SettingsStore &store_;
    QLabel *nameCaption_;
    QLineEdit *nameBox_;
    QLabel *callCaption_;
    QLineEdit *callBox_;
    QLabel *netControlQuestion_;
    QRadioButton *netControlOption_;
    QPushButton *editButton_;
    QPushButton *continueButton_;
};

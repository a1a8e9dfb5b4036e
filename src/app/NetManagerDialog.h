#pragma once

#include <QDialog>
#include <QSize>

class NetIdentity;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SettingsStore;

// "Change NET CONTROL/MANAGER": changes the net manager of the identity and the store.
// CHANGE applies the two fields at once and the dialog stays open; CLOSE needs a name.
// The net control is settled at start-up and cannot be changed here. Showing the new
// manager and taking the focus back when it closes are the window's.
class NetManagerDialog : public QDialog
{
    Q_OBJECT

public:
    // `managerShown`: NET INFO shows a manager, so the fields start with it.
    NetManagerDialog(NetIdentity &identity, SettingsStore &store, QSize screen, bool managerShown,
                     QWidget *parent = nullptr);

    void applyChange();
    void clearFields();
    void closeIfNamed();
    // Escape and the title bar's close, like CLOSE, need a name.
    void reject() override;

signals:
    void managerChanged(const QString &name, const QString &call);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildDialog();

    NetIdentity &identity_;
    SettingsStore &store_;
    QGroupBox *managerFrame_;
    QLabel *nameCaption_;
    QLineEdit *nameBox_;
    QLabel *callCaption_;
    QLineEdit *callBox_;
    QPushButton *changeButton_;
    QPushButton *clearButton_;
    QPushButton *closeButton_;
};

#pragma once

#include "HistoryLocation.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class Dialogs;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Net History": chooses where the history is kept, the file on this computer or the
// club's PostgreSQL server. "Test connection" opens the chosen database on a worker
// thread and tells the outcome in the dialog; when the server asks for a password a
// password field appears, and what is typed there goes into the chosen location for this
// run only. OK refuses a server location that names no host or database.
class HistorySettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HistorySettingsDialog(const HistoryLocation &current, QWidget *parent = nullptr);

    // Shows the dialog modally: the location chosen, or nothing when cancelled.
    // Shown with the operator's own Caps Lock (see Dialogs::freeText).
    static std::optional<HistoryLocation> choose(QWidget *parent, Dialogs &dialogs, const HistoryLocation &current);

    // The location the dialog shows now, with the password typed (if any).
    HistoryLocation location() const;
    // "Test connection": opens location() away from the window's thread.
    void testConnection();
    bool isTesting() const { return testing_; }
    // The outcome shown: "Connected.", the reason the database could not be opened, or
    // what the location still lacks.
    QString outcome() const;

    void accept() override;

signals:
    // A test of the location still shown has ended; `text` is outcome().
    void tested(bool connected, const QString &text);

private:
    void buildDialog();
    void showLocation(const HistoryLocation &current);
    void locationEdited();
    void showDefaultTlsMode();
    void showOutcome(quint64 test, const QString &error);
    void showPasswordField();
    QString missing() const;

    QString filePath_;
    QRadioButton *fileOption_;
    QLabel *fileLabel_;
    QRadioButton *serverOption_;
    QLabel *hostLabel_;
    QLineEdit *hostBox_;
    QLabel *portLabel_;
    QSpinBox *portBox_;
    QLabel *databaseLabel_;
    QLineEdit *databaseBox_;
    QLabel *userLabel_;
    QLineEdit *userBox_;
    QLabel *sslModeLabel_;
    QComboBox *sslModeBox_;
    QLabel *passwordLabel_;
    QLineEdit *passwordBox_;
    QPushButton *testButton_;
    QLabel *outcome_;
    quint64 edits_ = 0;   // a test's answer is shown only while the fields are as it tested them
    bool testing_ = false;
};

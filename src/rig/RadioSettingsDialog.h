#pragma once

#include "RigSettings.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class RadioService;

// "Radio": the net's frequency and mode as set by hand, and whether to read them from the
// radio through rigctld (host and port). "Read now" reads the radio on the radio's
// thread and tells the outcome in the dialog. OK refuses a frequency that cannot be read
// and an empty host. Nothing typed here depends on case (units, modes and host names
// are read without regard to it, and modes are kept in capitals), so the program's Caps
// Lock is left on.
class RadioSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    RadioSettingsDialog(const RigSettings &current, RadioService &radio, QWidget *parent = nullptr);

    // Shows the dialog modally: the settings chosen, or nothing when cancelled.
    static std::optional<RigSettings> choose(QWidget *parent, const RigSettings &current, RadioService &radio);

    // The settings the dialog shows now; a frequency that cannot be read is left out (0).
    RigSettings settings() const;
    // "Read now": reads the radio at the host and port shown, away from the window's thread.
    void readNow();
    bool isReading() const { return reading_; }
    // What the dialog tells: the reading, why there is none, or what is wrong with a field.
    QString outcome() const;

    void accept() override;

signals:
    // A read of the host and port still shown has ended; `text` is outcome().
    void readDone(bool answered, const QString &text);

private:
    void buildDialog();
    void showSettings(const RigSettings &current);
    void addressEdited();
    void fromRadioToggled();
    void showAnswer(quint64 read, const std::optional<RadioReading> &reading, const QString &error);
    void refuse(QLineEdit *box, const QString &why);

    RadioService &radio_;
    QLineEdit *frequencyBox_;
    QComboBox *modeBox_;
    QCheckBox *fromRadioBox_;
    QLabel *hostLabel_;
    QLineEdit *hostBox_;
    QLabel *portLabel_;
    QSpinBox *portBox_;
    QPushButton *readButton_;
    QLabel *outcome_;
    quint64 edits_ = 0;   // a read's answer is shown only while host and port are as it read them
    bool reading_ = false;
};

#pragma once

#include "Ics309Header.h"
#include "history/HistoryNet.h"

#include <QDialog>

#include <array>
#include <optional>

class Dialogs;
class QLineEdit;
class SettingsStore;

// "ICS 309 Communications Log": asks what the net does not know for the log's boxes, the
// incident, the net's name or position, the radio operator and who prepared it. Every
// box starts filled, so Enter accepts: with the answer given last time where that
// differed from its default, else with the default (the incident is the net's name and
// date, the operator and the preparer are net control). Answers that differ from their
// default are remembered in the settings' [ICS309] section; one that is the default
// again is forgotten, so the default follows the net. The operational period is the
// net's own, to now while it runs.
class Ics309Dialog : public QDialog
{
    Q_OBJECT

public:
    Ics309Dialog(SettingsStore &store, const HistoryNet &net, const QString &netName, const QDateTime &now,
                 QWidget *parent = nullptr);

    // Shows the dialog with the operator's own Caps Lock (see Dialogs::freeText): the
    // answers, or nothing when cancelled.
    static std::optional<Ics309Header> ask(QWidget *parent, Dialogs &dialogs, SettingsStore &store, const HistoryNet &net,
                                           const QString &netName, const QDateTime &now);

    Ics309Header header() const;
    void accept() override;

    static QString section() { return QStringLiteral("ICS309"); }

private:
    enum Field { Incident, Position, OperatorName, OperatorCall, PreparedByName, PreparedByCall, FieldCount };

    struct Box
    {
        QLineEdit *edit = nullptr;
        QString defaultText;
    };

    void buildDialog();
    QString answer(Field field) const;
    static QString key(Field field);

    SettingsStore &store_;
    HistoryNet net_;
    QDateTime now_;
    std::array<Box, FieldCount> boxes_;
};

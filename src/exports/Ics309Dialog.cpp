/*
 * Asks for the six ICS 309 header boxes in a form dialog. The constructor works out each box's
 * default from the net. buildDialog then fills each edit with the remembered answer or that
 * default, and accept() writes or removes each answer in the settings before closing. ask() runs
 * the dialog and, when it is accepted, reads header(), which joins the answers with the net's
 * times and the moment given as now.
 */
#include "Ics309Dialog.h"

#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/WindowHold.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Per-field texts: the settings key, the widget's object name, the form caption with its '&'
// mnemonic, and the accessible name.
struct FieldText
{
    const char *key;
    const char *objectName;
    const char *caption;
    const char *accessibleName;
};

// In the order of Ics309Dialog::Field.
constexpr std::array<FieldText, 6> fieldTexts{{
    {"IncidentName", "incidentBox", "&Incident name:", "Incident name"},
    {"NetNameOrPosition", "positionBox", "&Net name or position:", "Net name or position"},
    {"OperatorName", "operatorNameBox", "Radio operator's na&me:", "Radio operator's name"},
    {"OperatorCall", "operatorCallBox", "Radio operator's &call:", "Radio operator's call"},
    {"PreparedByName", "preparedNameBox", "Prepared by (n&ame):", "Prepared by, name"},
    {"PreparedByCall", "preparedCallBox", "Prepared by (ca&ll):", "Prepared by, call"},
}};

} // namespace

Ics309Dialog::Ics309Dialog(SettingsStore &store, const HistoryNet &net, const QString &netName, const QDateTime &now,
                           QWidget *parent)
    : QDialog(parent), store_(store), net_(net), now_(now)
{
    setObjectName(QStringLiteral("ics309Dialog"));
    setWindowTitle(QStringLiteral("ICS 309 Communications Log"));
    const QString day = net.startedAt.isValid() ? net.startedAt.toLocalTime().date().toString(Qt::ISODate) : QString();
    // Defaults must be set before buildDialog, which falls back on them. The incident default is
    // the trimmed net name and the local start date in ISO form, joined by a space; trimming drops
    // the space when either part is missing, so a net without a start gives just its name.
    boxes_[Incident].defaultText = (netName.trimmed() + u' ' + day).trimmed();
    boxes_[Position].defaultText = netName.trimmed();
    boxes_[OperatorName].defaultText = net.netControlName;
    boxes_[OperatorCall].defaultText = net.netControlCall;
    boxes_[PreparedByName].defaultText = net.netControlName;
    boxes_[PreparedByCall].defaultText = net.netControlCall;
    buildDialog();
}

void Ics309Dialog::buildDialog()
{
    auto *form = new QFormLayout;
    // fieldTexts and boxes_ are both indexed by the Field value, so the table's order must match
    // the enum's.
    for (int field = 0; field < FieldCount; ++field) {
        const FieldText &texts = fieldTexts[size_t(field)];
        Box &box = boxes_[size_t(field)];
        box.edit = new QLineEdit(this);
        box.edit->setObjectName(QLatin1String(texts.objectName));
        box.edit->setAccessibleName(QLatin1String(texts.accessibleName));
        // An empty remembered answer counts as none, so the default shows.
        const QString remembered = store_.readSetting(section(), key(Field(field)));
        box.edit->setText(remembered.isEmpty() ? box.defaultText : remembered);
        form->addRow(QString::fromLatin1(texts.caption), box.edit);
    }
    boxes_[Incident].edit->setMinimumWidth(300);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &Ics309Dialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Ics309Dialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // With focus and selection on the incident box, the first keystroke replaces its text, while
    // Enter accepts the form as filled.
    boxes_[Incident].edit->setFocus();
    boxes_[Incident].edit->selectAll();
}

QString Ics309Dialog::key(Field field)
{
    return QLatin1String(fieldTexts[size_t(field)].key);
}

QString Ics309Dialog::answer(Field field) const
{
    // simplified() trims and merges inner blanks. The two call boxes are uppercased; the others
    // are kept as typed.
    const QString text = boxes_[size_t(field)].edit->text().simplified();
    return field == OperatorCall || field == PreparedByCall ? text.toUpper() : text;
}

std::optional<Ics309Header> Ics309Dialog::ask(QWidget *parent, Dialogs &dialogs, SettingsStore &store,
                                              const HistoryNet &net, const QString &netName, const QDateTime &now)
{
    // The dialog lives on the stack, so header() can still read its edits after exec returns.
    Ics309Dialog dialog(store, net, netName, now, parent);
    if (dialogs.freeText([&dialog] { return WindowHold::exec(dialog); }) != QDialog::Accepted)
        return std::nullopt;
    return dialog.header();
}

Ics309Header Ics309Dialog::header() const
{
    Ics309Header header;
    header.incidentName = answer(Incident);
    header.periodFrom = net_.startedAt;
    // A running net has no valid end, so the period runs to now_.
    header.periodTo = net_.endedAt.isValid() ? net_.endedAt : now_;
    header.netNameOrPosition = answer(Position);
    header.operatorName = answer(OperatorName);
    header.operatorCall = answer(OperatorCall);
    header.preparedByName = answer(PreparedByName);
    header.preparedByCall = answer(PreparedByCall);
    header.preparedAt = now_;
    return header;
}

void Ics309Dialog::accept()
{
    // One batch object spans all six writes and removals.
    const SettingsStore::Batch batch(store_);
    for (int field = 0; field < FieldCount; ++field) {
        const QString given = answer(Field(field));
        // The default is simplified as well, so both sides are compared in the same form. An empty
        // answer, or one equal to its default, removes the key, so the next time the default is
        // worked out afresh from that net.
        if (given.isEmpty() || given == boxes_[size_t(field)].defaultText.simplified())
            store_.removeSetting(section(), key(Field(field)));
        else
            store_.writeSetting(section(), key(Field(field)), given);
    }
    // Called last, so the settings are written before the dialog closes.
    QDialog::accept();
}

/*
 * Edits the month's report by hand. load() fills the three figure boxes and the new-member list
 * from the settings store. After that, clicks and edits switch ADD, EDIT, DELETE and SAVE CHANGES
 * on and off. Additions and edits stay in the list until saveChanges(), which checks all three
 * figures and then writes the figures and the list in one batch. DELETE alone writes to the store
 * at once. editing_ and editedRow_ carry an edit from editEntry() to putEditedEntryBack() or
 * endEdit().
 */
#include "ReportEditorDialog.h"

#include "CentreOnScreen.h"
#include "MonthlyTallies.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "widgets/NamedWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *makeBox(QWidget *parent, const char *name, QLabel *caption)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    // The caption's buddy is the box, so the caption's access key moves focus into it.
    caption->setBuddy(box);
    return box;
}

// List row and stored key share a number: row 3 is saved under key "3".
QString keyOf(int index)
{
    return QString::number(index);
}

} // namespace

ReportEditorDialog::ReportEditorDialog(SettingsStore &store, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), store_(store), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("frmReportEditor"));
    setWindowTitle(QStringLiteral("Report Editor"));
    setModal(true);

    QLabel *sessionsCaption = NamedWidgets::label(this, "lblSessions", QStringLiteral("SESSIONS CALLED"));
    sessions_ = makeBox(this, "txtSessions", sessionsCaption);
    QLabel *checkinsCaption = NamedWidgets::label(this, "lblcheckin", QStringLiteral("TOTAL CHECKINS"));
    checkins_ = makeBox(this, "txtCheckins", checkinsCaption);
    QLabel *trafficCaption = NamedWidgets::label(this, "LBLTraffic", QStringLiteral("TRAFFIC COUNT"));
    traffic_ = makeBox(this, "txtTraffic", trafficCaption);
    QLabel *listCaption = NamedWidgets::label(this, "LBLNEW", QStringLiteral("NEW MEMBERS"));
    newMembers_ = new QListWidget(this);
    newMembers_->setObjectName(QStringLiteral("lstNewMember"));
    listCaption->setBuddy(newMembers_);
    addCaption_ = NamedWidgets::label(this, "Label1", QStringLiteral("ADD NEW MEMBERS"));
    addText_ = makeBox(this, "txtAdd", addCaption_);
    addButton_ = NamedWidgets::button(this, "cmdAdd", QStringLiteral("ADD"));
    editButton_ = NamedWidgets::button(this, "cmdEdit", QStringLiteral("EDIT"));
    moveButton_ = NamedWidgets::button(this, "cmdMove", QStringLiteral(">"));
    // The caption ">" says nothing to a screen reader, hence the spoken name.
    moveButton_->setAccessibleName(QStringLiteral("Put the edited entry back"));
    deleteButton_ = NamedWidgets::button(this, "cmdDelete", QStringLiteral("DELETE"));
    saveButton_ = NamedWidgets::button(this, "CmdSave", QStringLiteral("SAVE CHANGES"));
    exitButton_ = NamedWidgets::button(this, "cmdExit", QStringLiteral("EXIT"));

    auto *figures = new QGridLayout;
    figures->addWidget(sessionsCaption, 0, 0);
    figures->addWidget(checkinsCaption, 0, 1);
    figures->addWidget(trafficCaption, 0, 2);
    figures->addWidget(sessions_, 1, 0);
    figures->addWidget(checkins_, 1, 1);
    figures->addWidget(traffic_, 1, 2);
    auto *addRow = new QHBoxLayout;
    addRow->addWidget(addText_, 1);
    addRow->addWidget(moveButton_);
    auto *entryButtons = new QHBoxLayout;
    for (QPushButton *button : {addButton_, editButton_, deleteButton_})
        entryButtons->addWidget(button);
    auto *endButtons = new QHBoxLayout;
    endButtons->addWidget(saveButton_);
    endButtons->addWidget(exitButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    layout->addWidget(listCaption);
    layout->addWidget(newMembers_);
    layout->addWidget(addCaption_);
    layout->addLayout(addRow);
    layout->addLayout(entryButtons);
    layout->addLayout(endButtons);

    for (QLineEdit *figure : {sessions_, checkins_, traffic_})
        connect(figure, &QLineEdit::textEdited, saveButton_, [this] { saveButton_->setEnabled(true); });
    connect(addText_, &QLineEdit::textEdited, this, &ReportEditorDialog::addTextEdited);
    connect(newMembers_, &QListWidget::itemClicked, this, &ReportEditorDialog::listClicked);
    // Moving through the list with the keyboard chooses an entry as a click does.
    connect(newMembers_, &QListWidget::currentRowChanged, this, [this] {
        // Only a change the user makes in the focused list counts; changes made in code, such as
        // setCurrentRow(-1) after a delete, do not.
        if (newMembers_->hasFocus())
            listClicked();
    });
    connect(addButton_, &QPushButton::clicked, this, &ReportEditorDialog::addEntry);
    connect(editButton_, &QPushButton::clicked, this, &ReportEditorDialog::editEntry);
    connect(moveButton_, &QPushButton::clicked, this, &ReportEditorDialog::putEditedEntryBack);
    connect(deleteButton_, &QPushButton::clicked, this, &ReportEditorDialog::deleteEntry);
    connect(saveButton_, &QPushButton::clicked, this, &ReportEditorDialog::saveChanges);
    connect(exitButton_, &QPushButton::clicked, this, &QDialog::reject);

    // Runs after the connections are made; setText() does not emit textEdited, so loading leaves
    // SAVE off.
    load();
    adjustSize();
    centreOnScreen(*this);
}

QString ReportEditorDialog::fullListMessage()
{
    return QStringLiteral("The report lists at most %1 new members. Delete an entry, or correct one with EDIT, "
                          "to make room.").arg(MaxNewMembers);
}

void ReportEditorDialog::load()
{
    sessions_->setText(QString::number(monthFigure(store_, ReportKeys::Sessions)));
    checkins_->setText(QString::number(monthFigure(store_, ReportKeys::Checkins)));
    traffic_->setText(QString::number(monthFigure(store_, ReportKeys::Traffic)));
    // Empty keys are skipped rather than ending the read, so rows are packed and may differ from
    // their keys until a save renumbers them.
    for (int key = 0; key < MaxNewMembers; ++key) {
        const QString entry = store_.readSetting(ReportKeys::NewMemberSection, keyOf(key));
        if (!entry.isEmpty())
            newMembers_->addItem(entry);
    }
    for (QPushButton *button : {addButton_, editButton_, deleteButton_, saveButton_})
        button->setEnabled(false);
    moveButton_->hide();
}

void ReportEditorDialog::listClicked()
{
    // An item can be current without being selected, for instance after a Ctrl-click, so both must
    // hold.
    const bool selected = newMembers_->currentItem() && newMembers_->currentItem()->isSelected();
    deleteButton_->setEnabled(selected);
    editButton_->setEnabled(selected);
    saveButton_->setEnabled(true);
}

void ReportEditorDialog::addTextEdited(const QString &text)
{
    saveButton_->setEnabled(true);
    // An empty entry would end the list when it is next saved.
    const bool hasText = !text.trimmed().isEmpty();
    // While an edit is open, the text decides whether ">" shows; otherwise it decides whether ADD
    // is on.
    if (editing_)
        moveButton_->setVisible(hasText);
    else
        addButton_->setEnabled(hasText);
}

void ReportEditorDialog::addEntry()
{
    if (addText_->text().trimmed().isEmpty())
        return;
    // When the list already holds MaxNewMembers entries, the box appears and nothing is added.
    if (newMembers_->count() >= MaxNewMembers) {
        dialogs_.message(this, QString(), fullListMessage(), Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation,
                         Dialogs::Button::Ok);
        return;
    }
    // A space is put before each new entry, and a save stores it with that space.
    newMembers_->addItem(QLatin1Char(' ') + addText_->text());
    saveButton_->setEnabled(true);
    addText_->clear();
    addButton_->setEnabled(false);
    addText_->setFocus();
}

void ReportEditorDialog::editEntry()
{
    QListWidgetItem *item = newMembers_->currentItem();
    if (!item || !item->isSelected())
        return;
    editing_ = true;
    // The row is remembered because the selection may move before the entry is put back.
    editedRow_ = newMembers_->row(item);
    addCaption_->setText(QStringLiteral("EDIT NEW MEMBER"));
    addText_->setText(item->text());
    addButton_->setEnabled(false);
    addText_->setFocus();
}

void ReportEditorDialog::putEditedEntryBack()
{
    if (!editing_ || addText_->text().trimmed().isEmpty())
        return;
    // The entry the edit began with, wherever the selection has moved since.
    if (QListWidgetItem *item = newMembers_->item(editedRow_))
        item->setText(addText_->text());
    saveButton_->setEnabled(true);
    endEdit();
    editButton_->setEnabled(false);
}

void ReportEditorDialog::endEdit()
{
    // Returns the editor to adding; called after a put-back and when the entry being edited is
    // deleted.
    editing_ = false;
    editedRow_ = -1;
    addCaption_->setText(QStringLiteral("ADD NEW MEMBER"));
    addText_->clear();
    moveButton_->hide();
    addButton_->setEnabled(false);
}

void ReportEditorDialog::deleteEntry()
{
    saveButton_->setEnabled(false);
    QListWidgetItem *item = newMembers_->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString entry = item->text();
    // The match is by text: the first stored key with the same text is blanked now, without
    // waiting for SAVE; with two equal entries, only the first key goes.
    for (int key = 0; key < MaxNewMembers; ++key) {
        const QString stored = store_.readSetting(ReportKeys::NewMemberSection, keyOf(key));
        if (!stored.isEmpty() && stored == entry) {
            store_.writeSetting(ReportKeys::NewMemberSection, keyOf(key), QString());
            break;
        }
    }
    // An entry added since the last save is only in the list: it goes all the same.
    if (editing_)
        endEdit();
    // takeItem() removes the row from the list, and delete frees the item it hands back.
    delete newMembers_->takeItem(newMembers_->row(item));
    // The list has no focus here, so clearing the current row does not call listClicked().
    newMembers_->setCurrentRow(-1);
    deleteButton_->setEnabled(false);
    editButton_->setEnabled(false);
}

QString ReportEditorDialog::badFigureMessage(const QString &field)
{
    // For example: "TRAFFIC COUNT must be a whole number from 0 to 1000000000000000. Nothing was
    // saved."
    return QStringLiteral("%1 must be a whole number from 0 to %2. Nothing was saved.")
        .arg(field)
        .arg(MaxMonthFigure);
}

// Every figure is checked before any is stored, so a refused save changes nothing.
bool ReportEditorDialog::figuresAreValid()
{
    // Each box is paired with its caption, which names the field in the message.
    const std::pair<QLineEdit *, QString> figures[] = {{sessions_, QStringLiteral("SESSIONS CALLED")},
                                                      {checkins_, QStringLiteral("TOTAL CHECKINS")},
                                                      {traffic_, QStringLiteral("TRAFFIC COUNT")}};
    for (const auto &[box, field] : figures) {
        if (typedMonthFigure(box->text()))
            continue;
        dialogs_.message(this, QStringLiteral("Report Editor"), badFigureMessage(field), Dialogs::Buttons::Ok,
                         Dialogs::Icon::Exclamation, Dialogs::Button::Ok);
        // Focus and selection go to the first box refused, so the operator can retype it at once.
        box->setFocus();
        box->selectAll();
        return false;
    }
    return true;
}

void ReportEditorDialog::saveChanges()
{
    if (!figuresAreValid())
        return;
    // The figures and the whole list reach the file together.
    const SettingsStore::Batch batch(store_);
    for (const auto &[box, key] : {std::pair{sessions_, ReportKeys::Sessions}, std::pair{checkins_, ReportKeys::Checkins},
                                   std::pair{traffic_, ReportKeys::Traffic}})
        store_.writeSetting(ReportKeys::Section, key, QString::number(*typedMonthFigure(box->text())));
    const int count = newMembers_->count();
    // Rows are written to keys 0 upward in list order, which renumbers entries loaded from
    // scattered keys.
    for (int row = 0; row < count; ++row)
        store_.writeSetting(ReportKeys::NewMemberSection, keyOf(row), newMembers_->item(row)->text());
    // Keys past the list's end would bring deleted entries back at the next opening.
    for (int key = count; key < MaxNewMembers; ++key)
        store_.removeSetting(ReportKeys::NewMemberSection, keyOf(key));
    // After a save, these stay off until the next edit or click; EDIT is left as it was.
    for (QPushButton *button : {saveButton_, addButton_, deleteButton_})
        button->setEnabled(false);
}

#pragma once

#include <QDialog>

class Dialogs;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SettingsStore;

// "Report Editor": corrects the month's three figures and keeps the month's new members.
// It starts from the store each time; SAVE CHANGES stores the figures (whole numbers from
// 0 within the month's bound; anything else is refused, naming the field) and the
// list in order under keys "0" onwards, removing the keys past its end, so the store
// holds exactly the list. DELETE clears the entry's key at once. A month lists at most
// fifteen new members: a sixteenth is refused when added.
class ReportEditorDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxNewMembers = 15;

    ReportEditorDialog(SettingsStore &store, Dialogs &dialogs, QWidget *parent = nullptr);

    void addEntry();
    void editEntry();
    void putEditedEntryBack();
    void deleteEntry();
    void saveChanges();

    static QString fullListMessage();
    // Names the field that holds something other than a whole number within the bounds.
    static QString badFigureMessage(const QString &field);

private:
    void load();
    void listClicked();
    void addTextEdited(const QString &text);
    void endEdit();
    bool figuresAreValid();

    SettingsStore &store_;
    Dialogs &dialogs_;
    bool editing_ = false;
    int editedRow_ = -1;

    QLineEdit *sessions_;
    QLineEdit *checkins_;
    QLineEdit *traffic_;
    QListWidget *newMembers_;
    QLabel *addCaption_;
    QLineEdit *addText_;
    QPushButton *addButton_;
    QPushButton *editButton_;
    QPushButton *moveButton_;
    QPushButton *deleteButton_;
    QPushButton *saveButton_;
    QPushButton *exitButton_;
};

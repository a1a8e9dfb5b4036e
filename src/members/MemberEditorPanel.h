#pragma once

#include <QGroupBox>

class QLabel;
class QPushButton;
class WideCaretLineEdit;

// "MEMBER INFO": the editor panel's controls: the mode caption and the Save and Cancel
// buttons, then the new-call, call, name and QTH boxes, each with its caption. The main
// window's arrangement places them, so controls that the modes hide keep their place and
// the panel never jumps. It holds the controls; MemberEditor decides what they do.
class MemberEditorPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit MemberEditorPanel(QWidget *parent = nullptr);

    // Captions the call box "OLD CALL" while a call sign is changed, else "CALL", for
    // the eye and for a screen reader.
    void setOldCallCaption(bool oldCall);
    // Shows or hides the name and QTH boxes with their captions.
    void showNameAndQth(bool shown);
    // Shows or hides the new-call box with its caption.
    void showNewCall(bool shown);

    QLabel *modeLabel() const { return modeLabel_; }
    QLabel *callCaption() const { return callCaption_; }
    QLabel *newCallCaption() const { return newCallCaption_; }
    QLabel *nameCaption() const { return nameCaption_; }
    QLabel *qthCaption() const { return qthCaption_; }
    WideCaretLineEdit *callBox() const { return callBox_; }
    WideCaretLineEdit *newCallBox() const { return newCallBox_; }
    WideCaretLineEdit *nameBox() const { return nameBox_; }
    WideCaretLineEdit *qthBox() const { return qthBox_; }
    QPushButton *saveButton() const { return saveButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

signals:
    // A click on the panel's background (not on one of its boxes or buttons).
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *modeLabel_;
    QLabel *callCaption_;
    WideCaretLineEdit *callBox_;
    QLabel *newCallCaption_;
    WideCaretLineEdit *newCallBox_;
    QLabel *nameCaption_;
    WideCaretLineEdit *nameBox_;
    QLabel *qthCaption_;
    WideCaretLineEdit *qthBox_;
    QPushButton *saveButton_;
    QPushButton *cancelButton_;
};

#pragma once

#include <QGroupBox>

class QLabel;
class QPushButton;
class WideCaretLineEdit;

// "MEMBER INFO": the editor panel's controls, laid out as the operator knows them: the
// mode caption and the Save and Cancel buttons on top, then the new-call, call, name and
// QTH boxes, each with its caption at its right. Controls that the modes hide keep their
// place, so the panel never jumps. It holds the controls; MemberEditor decides what they do.
class MemberEditorFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit MemberEditorFrame(QWidget *parent = nullptr);

    // Captions the call box "OLD CALL" while a call sign is changed, else "CALL", for
    // the eye and for a screen reader.
    void setOldCallCaption(bool oldCall);

    QLabel *lblMode;
    QLabel *lblCall;
    WideCaretLineEdit *txtCall;
    QLabel *LblNew;
    WideCaretLineEdit *TxtNew;
    QLabel *lblName;
    WideCaretLineEdit *txtName;
    QLabel *lblCS;
    WideCaretLineEdit *TxtCS;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;

signals:
    // A click on the panel's background (not on one of its boxes or buttons).
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

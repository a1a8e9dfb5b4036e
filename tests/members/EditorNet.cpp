#include "EditorNet.h"

#include "app/MainMenu.h"
#include "app/frmMain.h"
#include "members/MemberEditorFrame.h"
#include "roster/WideCaretLineEdit.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

EditorNet::EditorNet(const QList<QStringList> &members)
{
    home.writeMembers(members);
    window_ = std::make_unique<frmMain>(home.services());
    window_->menu->mnuOptionsDisableAutoInsert->setChecked(true);
    window_->menu->mnuOptionsDisableEnterKeyDing->setChecked(true);
    window_->Form_Load();
    window_->menu->mnuOptionsDisableAutoInsert->setChecked(false);
    window_->show();
    window_->activateWindow();
    (void)QTest::qWaitForWindowActive(window_.get());
    window_->TxtChkin->setFocus();
}

EditorNet::~EditorNet() = default;

MemberEditorFrame &EditorNet::panel()
{
    return *window_->fraAdd;
}

MemberEditor &EditorNet::editor()
{
    return *window_->memberEditor;
}

void EditorNet::setAutoInsert(bool on)
{
    window_->menu->mnuOptionsDisableAutoInsert->setChecked(!on);
}

void EditorNet::checkIn(const QStringList &calls)
{
    for (const QString &call : calls) {
        QTest::keyClicks(window_->TxtChkin, call);
        QTest::keyClick(window_->TxtChkin, Qt::Key_Return);
    }
}

void EditorNet::select(int position)
{
    QListWidget *list = window_->lst1;
    QListWidgetItem *line = list->item(position - 1);
    list->scrollToItem(line);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(line).center());
}

void EditorNet::clickInto(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void EditorNet::typeInto(WideCaretLineEdit *box, const QString &text)
{
    clickInto(box);
    QTest::keyClicks(box, text);
}

void EditorNet::addMember(const QString &call, const QString &name, const QString &qth)
{
    window_->menu->mnuEditAdd->trigger();
    QTest::keyClicks(panel().txtCall, call);
    typeInto(panel().txtName, name);
    typeInto(panel().TxtCS, qth);
    clickInto(panel().cmdSave);
}

QStringList EditorNet::stations() const
{
    QStringList lines;
    for (int i = 0; i < window_->lst1->count(); ++i)
        lines.append(window_->lst1->item(i)->text());
    return lines;
}

QByteArray memberFile(const QList<QStringList> &records)
{
    QByteArray bytes;
    for (const QStringList &r : records)
        bytes += TestHome::recordBytes(r.value(0), r.value(1), r.value(2));
    return bytes;
}

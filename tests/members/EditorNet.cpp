/*
 * Builds the EditorNet harness: the constructor writes the member file, creates a MainWindow over
 * TestHome's services, loads it, shows it and leaves the focus in the check-in box. The helpers
 * then drive that window with real key and mouse events, and memberFile builds the bytes that
 * tests compare against the file.
 */
#include "EditorNet.h"

#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "members/MemberEditorPanel.h"
#include "widgets/WideCaretLineEdit.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace MainWindowParts;

EditorNet::EditorNet(const QList<QStringList> &members)
{
    home.writeMembers(members);
    window_ = std::make_unique<MainWindow>(home.services());
    // Auto insert is held off only across load and is turned back on afterwards, so each test
    // starts with it on unless it calls setAutoInsert(false).
    window_->menu().disableAutoInsert->setChecked(true);
    window_->menu().disableEnterKeyDing->setChecked(true);
    window_->load();
    window_->menu().disableAutoInsert->setChecked(false);
    window_->show();
    window_->activateWindow();
    (void)QTest::qWaitForWindowActive(window_.get());
    callBox(*window_)->setFocus();
}

EditorNet::~EditorNet() = default;

MemberEditorPanel &EditorNet::panel()
{
    return *editorPanel(*window_);
}

MemberEditor &EditorNet::editor()
{
    return window_->memberEditor();
}

void EditorNet::setAutoInsert(bool on)
{
    // The menu entry is a disable switch, hence the negation.
    window_->menu().disableAutoInsert->setChecked(!on);
}

void EditorNet::checkIn(const QStringList &calls)
{
    for (const QString &call : calls) {
        QTest::keyClicks(callBox(*window_), call);
        QTest::keyClick(callBox(*window_), Qt::Key_Return);
    }
}

void EditorNet::select(int position)
{
    QListWidget *list = stationsList(*window_);
    // position counts from 1 and the list from 0. The line is scrolled into view so that the click
    // point lies inside the viewport.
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
    window_->menu().addMember->trigger();
    QTest::keyClicks(panel().callBox(), call);
    typeInto(panel().nameBox(), name);
    typeInto(panel().qthBox(), qth);
    clickInto(panel().saveButton());
}

QStringList EditorNet::stations() const
{
    QStringList lines;
    for (int i = 0; i < stationsList(*window_)->count(); ++i)
        lines.append(stationsList(*window_)->item(i)->text());
    return lines;
}

QByteArray memberFile(const QList<QStringList> &records)
{
    QByteArray bytes;
    for (const QStringList &r : records)
        bytes += TestHome::recordBytes(r.value(0), r.value(1), r.value(2));
    return bytes;
}

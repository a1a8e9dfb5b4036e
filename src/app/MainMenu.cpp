#include "MainMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction *addEntry(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // The shortcuts work wherever the focus is in the window, text boxes included.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

QAction *addOption(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = addEntry(menu, name, caption);
    action->setCheckable(true);
    return action;
}

} // namespace

MainMenu::MainMenu(QMainWindow *window)
    : QObject(window)
{
    QMenuBar *bar = window->menuBar();

    mnuFile = addMenu(bar, "mnuFile", QStringLiteral("&File"));
    mnuFileOpen = addEntry(mnuFile, "mnuFileOpen", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFile->addSeparator();
    mnuFileSave = addEntry(mnuFile, "mnuFileSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = addEntry(mnuFile, "mnuFileSaveAs", QStringLiteral("Sa&ve As..."), QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuFile->addSeparator();
    mnuFileDisplayDatabase = addEntry(mnuFile, "mnuFileDisplayDatabase", QStringLiteral("&Display Database"));
    mnuFile->addSeparator();
    mnuFileExit = addEntry(mnuFile, "mnuFileExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    mnuEdit = addMenu(bar, "mnuEdit", QStringLiteral("&Edit"));
    mnuEditAdd = addEntry(mnuEdit, "mnuEditAdd", QStringLiteral("&Add"), QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuEditDelete = addEntry(mnuEdit, "mnuEditDelete", QStringLiteral("&Delete"), QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuEditEdit = addEntry(mnuEdit, "mnuEditEdit", QStringLiteral("&Edit"), QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuChgCtl = addEntry(mnuEdit, "mnuChgCtl", QStringLiteral("Change Net Ctl/Mgr"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuChgCall = addEntry(mnuEdit, "mnuChgCall", QStringLiteral("Change CallSign"), QKeySequence(Qt::CTRL | Qt::Key_F));

    mnuFormat = addMenu(bar, "mnuFormat", QStringLiteral("F&ormat"));
    mnuFormatControls = mnuFormat->addMenu(QStringLiteral("CONTROLS"));
    mnuFormatControls->setObjectName(QStringLiteral("mnuFormatControls"));
    mnuFormatForm = mnuFormat->addMenu(QStringLiteral("FORM"));
    mnuFormatForm->setObjectName(QStringLiteral("mnuFormatForm"));
    mnuFormatFormData = mnuFormat->addMenu(QStringLiteral("FormData"));
    mnuFormatFormData->setObjectName(QStringLiteral("mnuFormatFormData"));
    mnuFormatPreamble = mnuFormat->addMenu(QStringLiteral("Preamble"));
    mnuFormatPreamble->setObjectName(QStringLiteral("mnuFormatPreamble"));

    mnuReports = addMenu(bar, "mnuReports", QStringLiteral("&Reports"));
    mnuReportsMonthly = addEntry(mnuReports, "mnuReportsMonthly", QStringLiteral("&Monthly Report"), QKeySequence(Qt::CTRL | Qt::Key_M));
    mnuReportsEditor = addEntry(mnuReports, "mnuReportsEditor", QStringLiteral("&Report Editor"));

    mnuOptions = addMenu(bar, "mnuOptions", QStringLiteral("&Options"));
    mnuOptionsDisableEnterKeyDing = addOption(mnuOptions, "mnuOptionsDisableEnterKeyDing", QStringLiteral("Disable Enter key Ding"));
    mnuOptionsDisableAutoInsert = addOption(mnuOptions, "mnuOptionsDisableAutoInsert", QStringLiteral("Disable Auto Call Insert"));
    mnuOptionsDisableWindowFlash = addOption(mnuOptions, "mnuOptionsDisableWindowFlash", QStringLiteral("Disable Window Flash"));
    mnuOptionsChangeQRZLogin = addOption(mnuOptions, "mnuOptionsChangeQRZLogin", QStringLiteral("Change QRZ Login"));

    mnuHelp = addMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    mnuHelpAbout = addEntry(mnuHelp, "mnuHelpAbout", QStringLiteral("A&bout"), QKeySequence(Qt::CTRL | Qt::Key_B));

    // Session logs, the monthly report and restyling are not part of this release yet:
    // their entries stand in their places, greyed out, so nothing offers a command that
    // does nothing.
    for (QAction *later : {mnuFileOpen, mnuFileSave, mnuFileSaveAs, mnuReportsMonthly, mnuReportsEditor})
        later->setEnabled(false);
    for (QMenu *later : {mnuFormatControls, mnuFormatForm, mnuFormatFormData, mnuFormatPreamble})
        later->setEnabled(false);
}

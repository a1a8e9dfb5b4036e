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

    fileMenu = addMenu(bar, "mnuFile", QStringLiteral("&File"));
    openLog = addEntry(fileMenu, "mnuFileOpen", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    fileMenu->addSeparator();
    saveLog = addEntry(fileMenu, "mnuFileSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    saveLogAs = addEntry(fileMenu, "mnuFileSaveAs", QStringLiteral("Sa&ve As..."), QKeySequence(Qt::CTRL | Qt::Key_V));
    fileMenu->addSeparator();
    displayDatabase = addEntry(fileMenu, "mnuFileDisplayDatabase", QStringLiteral("&Display Database"));
    fileMenu->addSeparator();
    exit = addEntry(fileMenu, "mnuFileExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    editMenu = addMenu(bar, "mnuEdit", QStringLiteral("&Edit"));
    addMember = addEntry(editMenu, "mnuEditAdd", QStringLiteral("&Add"), QKeySequence(Qt::CTRL | Qt::Key_A));
    deleteMember = addEntry(editMenu, "mnuEditDelete", QStringLiteral("&Delete"), QKeySequence(Qt::CTRL | Qt::Key_D));
    editMember = addEntry(editMenu, "mnuEditEdit", QStringLiteral("&Edit"), QKeySequence(Qt::CTRL | Qt::Key_E));
    changeNetManager = addEntry(editMenu, "mnuChgCtl", QStringLiteral("Change Net Ctl/Mgr"), QKeySequence(Qt::CTRL | Qt::Key_C));
    changeCallSign = addEntry(editMenu, "mnuChgCall", QStringLiteral("Change CallSign"), QKeySequence(Qt::CTRL | Qt::Key_F));

    formatMenu = addMenu(bar, "mnuFormat", QStringLiteral("F&ormat"));
    formatControlsMenu = formatMenu->addMenu(QStringLiteral("CONTROLS"));
    formatControlsMenu->setObjectName(QStringLiteral("mnuFormatControls"));
    formatFormMenu = formatMenu->addMenu(QStringLiteral("FORM"));
    formatFormMenu->setObjectName(QStringLiteral("mnuFormatForm"));
    formatFormDataMenu = formatMenu->addMenu(QStringLiteral("FormData"));
    formatFormDataMenu->setObjectName(QStringLiteral("mnuFormatFormData"));
    formatPreambleMenu = formatMenu->addMenu(QStringLiteral("Preamble"));
    formatPreambleMenu->setObjectName(QStringLiteral("mnuFormatPreamble"));

    reportsMenu = addMenu(bar, "mnuReports", QStringLiteral("&Reports"));
    monthlyReport = addEntry(reportsMenu, "mnuReportsMonthly", QStringLiteral("&Monthly Report"), QKeySequence(Qt::CTRL | Qt::Key_M));
    reportEditor = addEntry(reportsMenu, "mnuReportsEditor", QStringLiteral("&Report Editor"));

    optionsMenu = addMenu(bar, "mnuOptions", QStringLiteral("&Options"));
    disableEnterKeyDing = addOption(optionsMenu, "mnuOptionsDisableEnterKeyDing", QStringLiteral("Disable Enter key Ding"));
    disableAutoInsert = addOption(optionsMenu, "mnuOptionsDisableAutoInsert", QStringLiteral("Disable Auto Call Insert"));
    disableWindowFlash = addOption(optionsMenu, "mnuOptionsDisableWindowFlash", QStringLiteral("Disable Window Flash"));
    changeQrzLogin = addOption(optionsMenu, "mnuOptionsChangeQRZLogin", QStringLiteral("Change QRZ Login"));

    helpMenu = addMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    about = addEntry(helpMenu, "mnuHelpAbout", QStringLiteral("A&bout"), QKeySequence(Qt::CTRL | Qt::Key_B));

    // Restyling is not part of this release yet: its entries stand in their places,
    // greyed out, so nothing offers a command that does nothing.
    for (QMenu *later : {formatControlsMenu, formatFormMenu, formatFormDataMenu, formatPreambleMenu})
        later->setEnabled(false);
}

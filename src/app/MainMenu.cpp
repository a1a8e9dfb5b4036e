/*
 * Builds the main window's menu bar and keeps a pointer to each menu and action in public fields,
 * for other classes to connect. Helpers give every menu and action an object name, and every
 * action its shortcut in window context; addOption also makes the action checkable. The
 * constructor fills the bar from File to Help in the order the menus appear, and ends by greying
 * out the preamble's Save Changes.
 */
#include "MainMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The bar creates and owns the menu; this helper only adds the object name.
QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// The default, an empty key sequence, leaves the action with no shortcut, but it still gets the
// window-wide context.
QAction *addEntry(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // The shortcuts work wherever the focus is in the window, text boxes included.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

// Check state is the only difference from addEntry. The action starts unchecked, and setting or
// reading its state is left to whoever holds the field.
QAction *addOption(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = addEntry(menu, name, caption);
    action->setCheckable(true);
    return action;
}

} // namespace

// The menu object is a child of the window, so it goes when the window does; each action belongs
// to the menu that created it.
MainMenu::MainMenu(QMainWindow *window)
    : QObject(window)
{
    // menuBar creates the window's bar on its first call, so building the menu also gives the
    // window its bar.
    QMenuBar *bar = window->menuBar();

    fileMenu = addMenu(bar, "mnuFile", QStringLiteral("&File"));
    openLog = addEntry(fileMenu, "mnuFileOpen", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    fileMenu->addSeparator();
    saveLog = addEntry(fileMenu, "mnuFileSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    // Ctrl+V is Save As across the whole window. The same goes for Ctrl+X for Exit and for Ctrl+A
    // and Ctrl+C under Edit, all keys that text boxes also use.
    saveLogAs = addEntry(fileMenu, "mnuFileSaveAs", QStringLiteral("Sa&ve As..."), QKeySequence(Qt::CTRL | Qt::Key_V));
    exportCsv = addEntry(fileMenu, "mnuFileExportCsv", QStringLiteral("&Export CSV..."));
    exportIcs309 = addEntry(fileMenu, "mnuFileExportIcs309", QStringLiteral("Export I&CS-309..."));
    exportAdif = addEntry(fileMenu, "mnuFileExportAdif", QStringLiteral("Export &ADIF..."));
    importLogs = addEntry(fileMenu, "mnuFileImportLogs", QStringLiteral("&Import Session Logs..."));
    fileMenu->addSeparator();
    displayDatabase = addEntry(fileMenu, "mnuFileDisplayDatabase", QStringLiteral("&Display Database"));
    fileMenu->addSeparator();
    exit = addEntry(fileMenu, "mnuFileExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    editMenu = addMenu(bar, "mnuEdit", QStringLiteral("&Edit"));
    addMember = addEntry(editMenu, "mnuEditAdd", QStringLiteral("&Add"), QKeySequence(Qt::CTRL | Qt::Key_A));
    deleteMember = addEntry(editMenu, "mnuEditDelete", QStringLiteral("&Delete"), QKeySequence(Qt::CTRL | Qt::Key_D));
    editMember = addEntry(editMenu, "mnuEditEdit", QStringLiteral("&Edit"), QKeySequence(Qt::CTRL | Qt::Key_E));
    // The main window connects this entry to the modal net manager dialog, and disables and
    // re-enables it around a right click on the stations list.
    changeNetManager = addEntry(editMenu, "mnuChgCtl", QStringLiteral("Change &Net Ctl/Mgr"), QKeySequence(Qt::CTRL | Qt::Key_C));
    changeCallSign = addEntry(editMenu, "mnuChgCall", QStringLiteral("C&hange CallSign"), QKeySequence(Qt::CTRL | Qt::Key_F));
    // The flag keys act on the selected station, or on the last one entered.
    editMenu->addSeparator();
    // F2 to F5 carry no modifier, so they fire in any text box, including while a call is being
    // typed.
    flagMobile = addEntry(editMenu, "mnuFlagMobile", QStringLiteral("&Mobile"), QKeySequence(Qt::Key_F2));
    flagShortTime = addEntry(editMenu, "mnuFlagShortTime", QStringLiteral("&Short Time"), QKeySequence(Qt::Key_F3));
    flagRelay = addEntry(editMenu, "mnuFlagRelay", QStringLiteral("&Relayed (by the call in the box)"), QKeySequence(Qt::Key_F4));
    flagTraffic = addEntry(editMenu, "mnuFlagTraffic", QStringLiteral("Has &Traffic"), QKeySequence(Qt::Key_F5));
    editMenu->addSeparator();
    lastCall = addEntry(editMenu, "mnuLastCall", QStringLiteral("Last &Call"), QKeySequence(Qt::Key_F11));

    formatMenu = addMenu(bar, "mnuFormat", QStringLiteral("F&ormat"));
    // Submenus come from QMenu::addMenu rather than the helper, so their object names are set by
    // hand.
    formatControlsMenu = formatMenu->addMenu(QStringLiteral("&CONTROLS"));
    formatControlsMenu->setObjectName(QStringLiteral("mnuFormatControls"));
    formatControlsFont = addEntry(formatControlsMenu, "mnuFormatControlsFont", QStringLiteral("Fo&nt"), QKeySequence(Qt::CTRL | Qt::Key_N));
    formatControlsFontColour = addEntry(formatControlsMenu, "mnuFormatControlsColor", QStringLiteral("Font Co&lor"), QKeySequence(Qt::CTRL | Qt::Key_L));
    // Ctrl+N, Ctrl+L and Ctrl+R belong only to CONTROLS; the FORM and Form Data entries have no
    // shortcut.
    formatControlsBackground = addEntry(formatControlsMenu, "mnuFormatControlsBackgroundColor", QStringLiteral("Backg&round Color"), QKeySequence(Qt::CTRL | Qt::Key_R));
    formatFormMenu = formatMenu->addMenu(QStringLiteral("&FORM"));
    formatFormMenu->setObjectName(QStringLiteral("mnuFormatForm"));
    formatFormFont = addEntry(formatFormMenu, "mnuFormatFormFont", QStringLiteral("&Font"));
    formatFormFontColour = addEntry(formatFormMenu, "mnuFormatFormFontColor", QStringLiteral("Font &Color"));
    formatFormBackground = addEntry(formatFormMenu, "mnuFormatFormBackgroundColor", QStringLiteral("&Background Color"));
    formatFormLineColour = addEntry(formatFormMenu, "mnuFormatFormLineColor", QStringLiteral("&Line Color"));
    formatFormDataMenu = formatMenu->addMenu(QStringLiteral("Form&Data"));
    formatFormDataMenu->setObjectName(QStringLiteral("mnuFormatFormData"));
    formatFormDataFont = addEntry(formatFormDataMenu, "mnuFormatFormDataFont", QStringLiteral("&Font"));
    formatFormDataFontColour = addEntry(formatFormDataMenu, "mnuFormatFormDataFontColor", QStringLiteral("Font &Color"));
    formatMemberColour = addEntry(formatFormDataMenu, "mnuFormatFormDataMemberColor", QStringLiteral("&Member Color"));
    formatPreambleMenu = formatMenu->addMenu(QStringLiteral("&Preamble"));
    formatPreambleMenu->setObjectName(QStringLiteral("mnuFormatPreamble"));
    formatPreambleFont = addEntry(formatPreambleMenu, "mnuFormatPreambleFont", QStringLiteral("&Font"));
    formatPreambleFontColour = addEntry(formatPreambleMenu, "mnuFormatPreambleFontColor", QStringLiteral("Font &Color"));
    // Alt+Backspace is bound even though the entry is greyed out below, and a disabled action does
    // not fire its shortcut.
    formatPreambleSaveChanges = addEntry(formatPreambleMenu, "mnuFormatPreambleSaveChanges", QStringLiteral("&Save Changes"),
                                         QKeySequence(Qt::ALT | Qt::Key_Backspace));

    reportsMenu = addMenu(bar, "mnuReports", QStringLiteral("&Reports"));
    // The main window sends Ctrl+M to the monthly report beside the window, which is brought
    // forward if it is already open.
    monthlyReport = addEntry(reportsMenu, "mnuReportsMonthly", QStringLiteral("&Monthly Report"), QKeySequence(Qt::CTRL | Qt::Key_M));
    reportEditor = addEntry(reportsMenu, "mnuReportsEditor", QStringLiteral("&Report Editor"));
    reportsMenu->addSeparator();
    attendance = addEntry(reportsMenu, "mnuReportsAttendance", QStringLiteral("&Attendance"));
    netReport = addEntry(reportsMenu, "mnuReportsNet", QStringLiteral("&Net Report"), QKeySequence(Qt::Key_F9));

    viewMenu = addMenu(bar, "mnuView", QStringLiteral("&View"));
    // Roll Call is a checkable option, unlike Traffic List, which is a plain command on F12.
    rollCall = addOption(viewMenu, "mnuViewRollCall", QStringLiteral("&Roll Call"));
    trafficList = addEntry(viewMenu, "mnuViewTraffic", QStringLiteral("&Traffic List"), QKeySequence(Qt::Key_F12));

    optionsMenu = addMenu(bar, "mnuOptions", QStringLiteral("&Options"));
    // The three Disable switches and Change QRZ Login are handed together to OptionsMenu, which
    // the main window asks to restore them at load.
    disableEnterKeyDing = addOption(optionsMenu, "mnuOptionsDisableEnterKeyDing", QStringLiteral("Disable &Enter key Ding"));
    disableAutoInsert = addOption(optionsMenu, "mnuOptionsDisableAutoInsert", QStringLiteral("Disable &Auto Call Insert"));
    disableWindowFlash = addOption(optionsMenu, "mnuOptionsDisableWindowFlash", QStringLiteral("Disable &Window Flash"));
    optionsMenu->addSeparator();
    netHistory = addEntry(optionsMenu, "mnuOptionsNetHistory", QStringLiteral("Net &History..."));
    radio = addEntry(optionsMenu, "mnuOptionsRadio", QStringLiteral("&Radio..."));
    // Change QRZ Login is made with addOption, so it carries a check mark like the switches above
    // it.
    changeQrzLogin = addOption(optionsMenu, "mnuOptionsChangeQRZLogin", QStringLiteral("Change &QRZ Login"));

    helpMenu = addMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    // About is Help's only entry; the main window opens it through CompanionWindows, which reuses
    // one box.
    about = addEntry(helpMenu, "mnuHelpAbout", QStringLiteral("A&bout"), QKeySequence(Qt::CTRL | Qt::Key_B));

    // The preamble is never written back, so "Save Changes" has nothing to do: it stands
    // in its place, greyed out.
    formatPreambleSaveChanges->setEnabled(false);
}

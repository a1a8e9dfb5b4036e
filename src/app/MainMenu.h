#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;

// The main window's menu bar with every entry, caption and shortcut. It builds the
// entries and hands them out as they are, as a designer form would; the window connects
// the commands and the controllers enable and check what they own.
class MainMenu : public QObject
{
    Q_OBJECT

public:
    explicit MainMenu(QMainWindow *window);

    QMenu *fileMenu;
    QAction *openLog;
    QAction *saveLog;
    QAction *saveLogAs;
    QAction *exportCsv;
    QAction *exportIcs309;
    QAction *exportAdif;
    QAction *importLogs;
    QAction *displayDatabase;
    QAction *exit;

    QMenu *editMenu;
    QAction *addMember;
    QAction *deleteMember;
    QAction *editMember;
    QAction *changeNetManager;
    QAction *changeCallSign;
    QAction *flagMobile;
    QAction *flagShortTime;
    QAction *flagRelay;
    QAction *flagTraffic;
    QAction *lastCall;

    QMenu *formatMenu;
    QMenu *formatControlsMenu;
    QAction *formatControlsFont;
    QAction *formatControlsFontColour;
    QAction *formatControlsBackground;
    QMenu *formatFormMenu;
    QAction *formatFormFont;
    QAction *formatFormFontColour;
    QAction *formatFormBackground;
    QAction *formatFormLineColour;
    QMenu *formatFormDataMenu;
    QAction *formatFormDataFont;
    QAction *formatFormDataFontColour;
    QAction *formatMemberColour;
    QMenu *formatPreambleMenu;
    QAction *formatPreambleFont;
    QAction *formatPreambleFontColour;
    QAction *formatPreambleSaveChanges;

    QMenu *reportsMenu;
    QAction *monthlyReport;
    QAction *reportEditor;
    QAction *attendance;
    QAction *netReport;

    QMenu *viewMenu;
    QAction *rollCall;
    QAction *trafficList;

    QMenu *optionsMenu;
    QAction *disableEnterKeyDing;
    QAction *disableAutoInsert;
    QAction *disableWindowFlash;
    QAction *netHistory;
    QAction *radio;
    QAction *changeQrzLogin;

    QMenu *helpMenu;
    QAction *about;
};

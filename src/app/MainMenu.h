#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;

// The main window's menu bar with every entry, caption and shortcut. It builds the
// entries; the windows connect the commands.
class MainMenu : public QObject
{
    Q_OBJECT

public:
    explicit MainMenu(QMainWindow *window);

    QMenu *mnuFile;
    QAction *mnuFileOpen;
    QAction *mnuFileSave;
    QAction *mnuFileSaveAs;
    QAction *mnuFileDisplayDatabase;
    QAction *mnuFileExit;

    QMenu *mnuEdit;
    QAction *mnuEditAdd;
    QAction *mnuEditDelete;
    QAction *mnuEditEdit;
    QAction *mnuChgCtl;
    QAction *mnuChgCall;

    QMenu *mnuFormat;
    QMenu *mnuFormatControls;
    QMenu *mnuFormatForm;
    QMenu *mnuFormatFormData;
    QMenu *mnuFormatPreamble;

    QMenu *mnuReports;
    QAction *mnuReportsMonthly;
    QAction *mnuReportsEditor;

    QMenu *mnuOptions;
    QAction *mnuOptionsDisableEnterKeyDing;
    QAction *mnuOptionsDisableAutoInsert;
    QAction *mnuOptionsDisableWindowFlash;
    QAction *mnuOptionsChangeQRZLogin;

    QMenu *mnuHelp;
    QAction *mnuHelpAbout;
};

#pragma once

#include <QObject>

class Dialogs;
class HistoryService;
class NoticeBar;
class QWidget;

// Asks for the history server's password when the server wants one: in a box at the run's
// first connection (as the program starts, before the net), and on the notice line after
// that, pointing to Options > Net History, since a box mid-net would take keys meant for
// the CALL box. The password serves the run, for the history and a shared net alike, and
// is never written anywhere.
class HistoryPasswordPrompt : public QObject
{
    Q_OBJECT
public:
    HistoryPasswordPrompt(HistoryService &history, Dialogs &dialogs, QWidget &window, NoticeBar &notices,
                          QObject *parent = nullptr);

    static QString question(const QString &server, const QString &serverWords);

private:
    void onPasswordWanted(const QString &serverWords);

    HistoryService &history_;
    Dialogs &dialogs_;
    QWidget &window_;
    NoticeBar &notices_;
    bool asked_ = false;
};

/*
 * Declares the QtTest slots for session naming, log bytes, reading, and file writing; each _data
 * slot supplies rows for the slot of the same name.
 */
#pragma once

#include <QObject>

class SessionLogTest : public QObject
{
    Q_OBJECT

private slots:
    void sessionName_data();
    void sessionName();
    void ensureTrailingSlash_data();
    void ensureTrailingSlash();
    void captionShowingLog_data();
    void captionShowingLog();
    void writtenBytes_data();
    void writtenBytes();
    void readsLogs_data();
    void readsLogs();
    void refusesBadLogs_data();
    void refusesBadLogs();
    void writeThenReadFile();
    void unreadableFileSaysWhy();
    void failedWriteSaysWhy_data();
    void failedWriteSaysWhy();
};

#pragma once

#include <QObject>

// File > Export CSV on its own: a file that cannot be written whole is told and leaves
// the earlier export as it was.
class NetCsvExportTest : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteKeepsTheOldFile();
    void controlCharactersLeaveTheChosenName();
};

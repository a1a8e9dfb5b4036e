/*
 * Declares four private test slots, which QTest runs one after another in the order they are
 * declared.
 */
#pragma once

#include <QObject>

class NetExportTest : public QObject
{
    Q_OBJECT

private slots:
    void aresNetExportsMatchTheNet();
    void fullDiskKeepsTheEarlierIcs309();
    void exportThatCannotBeWrittenIsTold();
    void aSlowHistoryOpensNothingLate();
};

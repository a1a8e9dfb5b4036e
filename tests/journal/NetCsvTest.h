#pragma once

#include <QObject>

// The exported net: its exact bytes, and the quoting of every field that needs it.
class NetCsvTest : public QObject
{
    Q_OBJECT

private slots:
    void smallNetByteForByte();
    void flagColumns();
    void field_data();
    void field();
    void rowsOfARecordedNet();
};

/*
 * Declares the ADIF reader tests: inputs it reads and inputs it refuses.
 */
#pragma once

#include <QObject>

class AdifReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
};

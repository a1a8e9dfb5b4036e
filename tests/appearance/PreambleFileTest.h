/*
 * Qt test slots for reading the preamble file; reads_data feeds rows to reads.
 */
#pragma once

#include <QObject>

class PreambleFileTest : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void samplePreamble();
    void largePictureIsReadWhole();
    void pastTheLimitShowsUpToThere();
};

/*
 * Declares the Qt Test slots for folder placement, journal folders, first-start defaults and sound
 * playback.
 */
#pragma once

#include <QObject>

class FoldersTest : public QObject
{
    Q_OBJECT

private slots:
    void foldersUnderHome();
    void journalFolder_data();
    void journalFolder();
    void firstStartInstallsDefaultsOnce();
    void soundsWithoutAudioDeviceDoNotBlock();
};

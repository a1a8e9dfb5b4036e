#pragma once

#include <QObject>

class FoldersTest : public QObject
{
    Q_OBJECT

private slots:
    void foldersUnderHome();
    void firstStartInstallsDefaultsOnce();
    void soundsWithoutAudioDeviceDoNotBlock();
};

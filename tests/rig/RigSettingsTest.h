#pragma once

#include <QObject>

// The radio's section of the settings file.
class RigSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void storedValuesGiveSettings_data();
    void storedValuesGiveSettings();
    void writtenSettingsReadBack_data();
    void writtenSettingsReadBack();
};

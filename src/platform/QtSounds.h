#pragma once

#include "Sounds.h"

#include <QHash>
#include <QObject>
#include <QSet>

class QSoundEffect;

// Sounds through Qt Multimedia. A bare name is looked for in the shipped data folder;
// a path is played as it is. Each file is loaded once and kept. A machine without an
// audio device plays nothing, without blocking and without an error shown; a missing file
// is named once on standard error. The beep is the desktop's own.
class QtSounds : public QObject, public Sounds
{
public:
    explicit QtSounds(QString dataFolder, QObject *parent = nullptr);
    void play(const QString &fileName) override;
    void beep() override;

private:
    QString resolve(const QString &fileName) const;

    QString dataFolder_;
    QHash<QString, QSoundEffect *> effects_;
    QSet<QString> reportedMissing_;
};

#include "QtSounds.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <cstdio>

QtSounds::QtSounds(QString dataFolder, QObject *parent)
    : QObject(parent), dataFolder_(std::move(dataFolder))
{
}

QString QtSounds::resolve(const QString &fileName) const
{
    if (fileName.contains(QLatin1Char('/')))
        return fileName;
    return dataFolder_ + QLatin1Char('/') + fileName;
}

void QtSounds::play(const QString &fileName)
{
    const QString path = resolve(fileName);
    if (!QFileInfo::exists(path)) {
        // Start-up has already named the shipped files that are missing in a box; during a
        // net a missing sound is only told on standard error, once, so nothing interrupts.
        if (!reportedMissing_.contains(path)) {
            reportedMissing_.insert(path);
            std::fprintf(stderr, "kestrelo-net: sound file not found: %s\n", qPrintable(path));
        }
        return;
    }
    QSoundEffect *&effect = effects_[path];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
}

void QtSounds::beep()
{
    QApplication::beep();
}

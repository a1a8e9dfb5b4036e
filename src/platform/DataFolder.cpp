#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString shippedDataFolder()
{
    const QString beside = QCoreApplication::applicationDirPath();
    for (const QString &candidate : {beside + QStringLiteral("/data"), beside + QStringLiteral("/../data"),
                                     beside + QStringLiteral("/../share/kestrelo-net")}) {
        if (QFileInfo::exists(candidate + QStringLiteral("/DORVA.dat")))
            return QDir(candidate).absolutePath();
    }
    return QStringLiteral(KESTRELO_SOURCE_DATA_DIR);
}

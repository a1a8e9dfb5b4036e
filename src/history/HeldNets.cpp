/*
 * Keeps each net the history could not take as a JSON file of its own, named by a hash of the
 * net's key, so it can be written later. hold writes through QSaveFile, so a file is either whole
 * or absent. release deletes the file once the history has the net. read collects the files meant
 * for this history, moves aside any it cannot use, and reports each one. With an empty folder, all
 * three do nothing.
 */
#include "HeldNets.h"

#include "HistoryNetJson.h"
#include "platform/Folders.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

constexpr qint64 MaxHeldSize = 64 * 1024 * 1024;   // far past any net; a file beyond it is no net of ours

const QString Prefix = QStringLiteral("held-");
const QString Suffix = QStringLiteral(".json");

} // namespace

HeldNets::HeldNets(QString folder, QString history) : folder_(std::move(folder)), history_(std::move(history)) {}

QString HeldNets::defaultFolder()
{
    return Folders().journalFolder() + QStringLiteral("history-held/");
}

QString HeldNets::pathOf(const QString &key) const
{
    // The key holds ':' and may hold any character of a log's name: the file is named by its hash.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(folder_).filePath(Prefix + QString::fromLatin1(hash) + Suffix);
}

QString HeldNets::hold(const HistoryNet &net, bool lastWrite) const
{
    if (folder_.isEmpty())
        return {};
    if (!QDir().mkpath(folder_))
        return notKept() + QStringLiteral(": the folder %1 cannot be made.").arg(folder_);
    // lastWrite is stored so read() can hand back whether this copy was the net's final write.
    const QJsonObject held{{"history", history_}, {"lastWrite", lastWrite}, {"net", HistoryNetJson::toJson(net)}};
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves any
    // earlier copy of this net intact.
    QSaveFile file(pathOf(net.key));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(held).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
        return notKept() + QStringLiteral(" in %1: %2").arg(file.fileName(), file.errorString());
    return {};
}

void HeldNets::release(const QString &key) const
{
    if (!folder_.isEmpty())
        QFile::remove(pathOf(key));
}

HeldNets::Reading HeldNets::read() const
{
    Reading reading;
    if (folder_.isEmpty())
        return reading;
    const QDir dir(folder_);
    // Only files named held-*.json are read, which skips the damaged- names made by setAside.
    for (const QString &name : dir.entryList({Prefix + u'*' + Suffix}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        QFile file(path);
        // An unreadable file is reported and left in place, unlike the unusable files below, which
        // are moved.
        if (!file.open(QIODevice::ReadOnly)) {
            reading.problems.append(QStringLiteral("A net waiting for the history in %1 cannot be read (%2); it is left there.")
                                        .arg(path, file.errorString()));
            continue;
        }
        // The size is checked before readAll, so an oversized file is never loaded into memory.
        if (file.size() > MaxHeldSize) {
            reading.problems.append(setAside(path, QStringLiteral("it is far larger than any net")));
            continue;
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        file.close();
        if (!document.isObject()) {
            reading.problems.append(setAside(path, error.errorString()));
            continue;
        }
        const QJsonObject held = document.object();
        // A file held for another history is skipped without a message and is neither parsed
        // further nor moved.
        if (held.value("history").toString() != history_)
            continue;
        QString wrong;
        const std::optional<HistoryNet> net = HistoryNetJson::fromJson(held.value("net").toObject(), &wrong);
        // The path check catches a file whose contents name a different key than its name's hash,
        // such as a renamed copy; release() would never remove such a file.
        if (!net || pathOf(net->key) != path) {
            reading.problems.append(setAside(path, net ? QStringLiteral("its name is not its net's") : QStringLiteral("bad %1").arg(wrong)));
            continue;
        }
        reading.nets.append({*net, held.value("lastWrite").toBool()});
    }
    return reading;
}

QString HeldNets::setAside(const QString &path, const QString &why) const
{
    // The time in the name keeps repeated set-asides of one file apart. Because the name does not
    // start with held-, read() never picks it up again.
    const QString aside = QDir(folder_).filePath(
        QStringLiteral("damaged-%1-%2").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                                            QFileInfo(path).fileName()));
    const bool moved = QFile::rename(path, aside);
    return QStringLiteral("A net waiting for the history in %1 is damaged (%2) and was not written; %3")
        .arg(path, why, moved ? QStringLiteral("it was kept as %1.").arg(aside) : QStringLiteral("it is left where it is."));
}

#include "HistoryWorker.h"

#include "HistoryDatabase.h"

HistoryWorker::HistoryWorker(HistoryLocation location, QString heldFolder)
    : location_(std::move(location)), held_(std::move(heldFolder), location_.displayName())
{
}

HistoryWorker::~HistoryWorker() = default;

HistoryDatabase &HistoryWorker::database()
{
    if (!database_) {
        database_ = std::make_unique<HistoryDatabase>(location_);
        // The tables' check and upgrade at each connection have the job's limit too: a
        // server that stops answering then does not hold the history's thread for good.
        database_->setOnConnected([this](const QSqlDatabase &db) { watchdog_.watchFrom(db, JobLimitMs); });
        database_->setRunningNet(runningNetKey_);
        database_->open();
    }
    return *database_;
}

QSqlDatabase HistoryWorker::connectionOf(const HistoryDatabase &db)
{
    return db.connection();
}

void HistoryWorker::afterJob()
{
    if (database_ && !database_->isOpen() && !passwordRefusalTold_ && passwordRefused_
        && HistoryLocation::isPasswordRefusal(database_->errorText())) {
        passwordRefusalTold_ = true;
        passwordRefused_(database_->errorText());
    }
    // A connection whose socket was shut is of no more use; the next job connects anew.
    if (watchdog_.cutOff()) {
        qWarning("The net history %s was cut off mid-call (no answer within %d seconds, or the program ending); "
                 "it is opened again for the next job.",
                 qUtf8Printable(location_.displayName()), JobLimitMs / 1000);
        close();
    }
}

void HistoryWorker::close()
{
    watchdog_.forget();
    database_.reset();
}

void HistoryWorker::setPassword(const QString &password)
{
    location_.password = password;
    passwordRefusalTold_ = false;
    close();
}

QString HistoryWorker::saveNet(HistoryDatabase &db, const HistoryNet &net, bool lastWrite)
{
    unsaved_.insert(net.key, {net, lastWrite});
    runningNetKey_ = lastWrite ? QString() : net.key;
    db.setRunningNet(runningNetKey_);
    // The net's end is on disk before the history is tried: a server that hangs past the
    // program's end cannot take it with it.
    if (lastWrite) {
        const QString kept = held_.hold(net, lastWrite);
        if (!kept.isEmpty())
            qWarning("%s", qUtf8Printable(kept));
    }
    return writeUnsaved(db);
}

QString HistoryWorker::writeUnsaved(HistoryDatabase &db)
{
    for (auto it = unsaved_.begin(); it != unsaved_.end();) {
        if (!db.saveNet(it->net, it->lastWrite)) {
            // A net neither written nor kept on disk is said with the failure, for the operator.
            QString failure = db.errorText();
            for (const HeldNets::Held &held : std::as_const(unsaved_)) {
                if (const QString kept = held_.hold(held.net, held.lastWrite); !kept.isEmpty())
                    failure += u' ' + kept;
            }
            return failure;
        }
        held_.release(it.key());
        it = unsaved_.erase(it);
    }
    return {};
}

HistoryWorker::HeldWrite HistoryWorker::writeHeld()
{
    HeldNets::Reading reading = held_.read();
    HeldWrite result{reading.problems, {}};
    if (reading.nets.isEmpty())
        return result;
    for (const HeldNets::Held &held : std::as_const(reading.nets)) {
        // A copy given during this run is the later one.
        if (!unsaved_.contains(held.net.key))
            unsaved_.insert(held.net.key, held);
    }
    result.failure = runJob<QString>([this](HistoryDatabase &db) { return writeUnsaved(db); });
    return result;
}

#include "HistoryWorker.h"

#include "HistoryDatabase.h"

HistoryWorker::HistoryWorker(HistoryLocation location) : location_(std::move(location)) {}

HistoryWorker::~HistoryWorker() = default;

HistoryDatabase &HistoryWorker::database()
{
    if (!database_) {
        database_ = std::make_unique<HistoryDatabase>(location_);
        // The tables' check and upgrade at each connection have the job's limit too: a
        // server that stops answering then does not hold the history's thread for good.
        database_->setOnConnected([this](const QSqlDatabase &db) { watchdog_.watchFrom(db, JobLimitMs); });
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
    unsaved_.insert(net.key, net);
    for (auto it = unsaved_.begin(); it != unsaved_.end();) {
        if (!db.saveNet(it.value(), lastWrite))
            return db.errorText();
        it = unsaved_.erase(it);
    }
    return {};
}

#include "RigctldReader.h"

#include "HamlibLibrary.h"
#include "RadioMode.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTcpSocket>
#include <QThread>

#include <clocale>
#include <cmath>
#include <cstring>

namespace {

QMutex hamlibTurn;

// rigctld 4.5 may drop a connection made while it is still closing another client's.
constexpr int pauseAfterProbeMs = 50;

// Hamlib 4.5's rigerror() puts its recent debug lines before the message itself, which
// is the last line.
QString hamlibError(const HamlibLibrary &hamlib, int code)
{
    const QStringList lines = QString::fromLocal8Bit(hamlib.errorText(code)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QStringLiteral("error %1").arg(code) : lines.last().trimmed();
}

// Hamlib switches LC_NUMERIC to "C" while it reads numbers and then switches back to a
// name that the switch itself has freed. With "C" in place already nothing is freed. The
// program formats and reads numbers with Qt, which does not use LC_NUMERIC.
void keepNumbersInTheCLocale()
{
    if (std::strcmp(std::setlocale(LC_NUMERIC, nullptr), "C") != 0)
        std::setlocale(LC_NUMERIC, "C");
}

bool configure(const HamlibLibrary &hamlib, RIG *rig, const char *name, const QString &value)
{
    return hamlib.setConf(rig, hamlib.tokenLookup(rig, name), value.toLocal8Bit().constData()) == RIG_OK;
}

} // namespace

RigctldReader::RigctldReader(QString host, int port, int timeoutMs)
    : host_(std::move(host)), port_(port), timeoutMs_(timeoutMs)
{
}

RigctldReader::~RigctldReader()
{
    const QMutexLocker turn(&hamlibTurn);
    disconnect();
}

QString RigctldReader::address() const
{
    const bool ipv6 = host_.contains(QLatin1Char(':')) && !host_.startsWith(QLatin1Char('['));
    return QStringLiteral("%1:%2").arg(ipv6 ? QStringLiteral("[%1]").arg(host_) : host_).arg(port_);
}

std::optional<RadioReading> RigctldReader::read(QString *error)
{
    error->clear();
    if (!isConnected() && !answers(error))
        return std::nullopt;
    const QMutexLocker turn(&hamlibTurn);
    if (!isConnected() && !connect(error))
        return std::nullopt;
    freq_t frequency = 0;
    rmode_t mode = RIG_MODE_NONE;
    pbwidth_t width = 0;
    int result = hamlib_->getFreq(rig_, RIG_VFO_CURR, &frequency);
    const bool gotFrequency = result == RIG_OK;
    if (gotFrequency)
        result = hamlib_->getMode(rig_, RIG_VFO_CURR, &mode, &width);
    if (result != RIG_OK) {
        *error = QStringLiteral("The radio did not tell its %1 through rigctld at %2: %3.")
                     .arg(gotFrequency ? QStringLiteral("mode") : QStringLiteral("frequency"), address(), hamlibError(*hamlib_, result));
        disconnect();
        return std::nullopt;
    }
    return RadioReading{qint64(std::llround(frequency)), RadioMode::adifModeOf(QString::fromLatin1(hamlib_->modeName(mode))), true};
}

// Hamlib connects without a time limit, which for a host that is switched off can be
// minutes: a connection of our own, bounded, comes first.
bool RigctldReader::answers(QString *error) const
{
    QTcpSocket probe;
    probe.connectToHost(QString(host_).remove(QLatin1Char('[')).remove(QLatin1Char(']')), quint16(port_));
    if (!probe.waitForConnected(timeoutMs_)) {
        *error = QStringLiteral("rigctld at %1 does not answer: %2.").arg(address(), probe.errorString());
        return false;
    }
    probe.disconnectFromHost();
    QThread::msleep(pauseAfterProbeMs);
    return true;
}

bool RigctldReader::connect(QString *error)
{
    hamlib_ = HamlibLibrary::load(error);
    if (!hamlib_)
        return false;
    keepNumbersInTheCLocale();
    hamlib_->setDebug(RIG_DEBUG_NONE);
    rig_ = hamlib_->init(RIG_MODEL_NETRIGCTL);
    if (!rig_) {
        *error = QStringLiteral("Hamlib has no network rig to reach rigctld at %1.").arg(address());
        return false;
    }
    if (!configure(*hamlib_, rig_, "rig_pathname", address())
        || !configure(*hamlib_, rig_, "timeout", QString::number(timeoutMs_))
        || !configure(*hamlib_, rig_, "retry", QStringLiteral("0"))) {
        *error = QStringLiteral("Hamlib does not take the settings for rigctld at %1.").arg(address());
        hamlib_->cleanup(rig_);
        rig_ = nullptr;
        return false;
    }
    if (const int opened = hamlib_->open(rig_); opened != RIG_OK) {
        *error = QStringLiteral("rigctld at %1 could not be reached: %2.").arg(address(), hamlibError(*hamlib_, opened));
        hamlib_->cleanup(rig_);
        rig_ = nullptr;
        return false;
    }
    // Hamlib would answer from what it was told a moment ago: a read asks the radio.
    hamlib_->setCacheTimeout(rig_, HAMLIB_CACHE_ALL, 0);
    return true;
}

void RigctldReader::disconnect()
{
    if (!rig_)
        return;
    hamlib_->close(rig_);
    hamlib_->cleanup(rig_);
    rig_ = nullptr;
}

/*
 * Maps Hamlib's mode names onto the ADIF mode names the net stores, lists the modes the settings
 * dialog offers, and puts typed modes into their stored form.
 */
#include "RadioMode.h"

#include <QHash>

QString RadioMode::adifModeOf(const QString &hamlibMode)
{
    static const QHash<QString, QString> adif = {
        {"USB", "USB"},      {"ECSSUSB", "USB"}, {"ISBUSB", "USB"},
        {"LSB", "LSB"},      {"ECSSLSB", "LSB"}, {"ISBLSB", "LSB"},
        {"CW", "CW"},        {"CWR", "CW"},      {"CWN", "CW"},
        {"RTTY", "RTTY"},    {"RTTYR", "RTTY"},
        {"FM", "FM"},        {"FMN", "FM"},      {"WFM", "FM"},
        {"AM", "AM"},        {"AMN", "AM"},      {"AMS", "AM"},      {"SAM", "AM"}, {"SAL", "AM"}, {"SAH", "AM"}, {"DSB", "AM"},
        {"PSK", "PSK"},      {"PSKR", "PSK"},
        {"FAX", "FAX"},
        {"PKTUSB", "PKT"},   {"PKTLSB", "PKT"},  {"FM-D", "PKT"},    {"PKTFMN", "PKT"}, {"AM-D", "PKT"},
        {"D-STAR", "DSTAR"}, {"C4FM", "C4FM"},
        {"P25", "DIGITALVOICE"}, {"DPMR", "DIGITALVOICE"}, {"NXDN-VN", "DIGITALVOICE"}, {"NXDN-N", "DIGITALVOICE"},
        {"DCR", "DIGITALVOICE"},
    };
    // The lookup uses the trimmed, upper-cased name, so "pktusb " finds "PKT" and "D-Star" finds
    // "DSTAR"; empty text, or any name missing from the table, gives an empty string.
    return adif.value(hamlibMode.trimmed().toUpper());
}

QStringList RadioMode::choices()
{
    return {"SSB", "USB", "LSB", "FM", "AM", "CW", "RTTY", "PKT", "PSK", "DIGITALVOICE"};
}

QString RadioMode::normalized(const QString &text)
{
    return text.trimmed().toUpper();
}

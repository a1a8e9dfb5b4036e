/*
 * Maps a radio's mode word to the ADIF mode and submode through one fixed table, built once on the
 * first call. Case and blanks around the word do not matter. A word outside the table gives an
 * AdifMode with both parts empty.
 */
#include "AdifMode.h"

#include <QHash>

AdifMode AdifMode::of(const QString &radioMode)
{
    // The words radios and rig control programs use for the modes a voice net runs in,
    // and the plain ADIF names.
    static const QHash<QString, AdifMode> modes{
        {QStringLiteral("SSB"), {QStringLiteral("SSB"), {}}},
        {QStringLiteral("USB"), {QStringLiteral("SSB"), QStringLiteral("USB")}},
        {QStringLiteral("LSB"), {QStringLiteral("SSB"), QStringLiteral("LSB")}},
        {QStringLiteral("FM"), {QStringLiteral("FM"), {}}},
        {QStringLiteral("NFM"), {QStringLiteral("FM"), {}}},
        {QStringLiteral("FMN"), {QStringLiteral("FM"), {}}},
        {QStringLiteral("WFM"), {QStringLiteral("FM"), {}}},
        {QStringLiteral("AM"), {QStringLiteral("AM"), {}}},
        {QStringLiteral("CW"), {QStringLiteral("CW"), {}}},
        {QStringLiteral("CWR"), {QStringLiteral("CW"), {}}},
        {QStringLiteral("RTTY"), {QStringLiteral("RTTY"), {}}},
        {QStringLiteral("RTTYR"), {QStringLiteral("RTTY"), {}}},
        {QStringLiteral("DSTAR"), {QStringLiteral("DSTAR"), {}}},
        {QStringLiteral("D-STAR"), {QStringLiteral("DSTAR"), {}}},
    };
    // " usb " becomes "USB" and gives SSB with submode USB. "DMR" is not in the table, so
    // QHash::value returns a default AdifMode.
    return modes.value(radioMode.trimmed().toUpper());
}

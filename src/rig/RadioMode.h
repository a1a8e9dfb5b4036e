#pragma once

#include <QString>
#include <QStringList>

// The mode names the net keeps: ADIF's ("SSB", "FM", "CW"...), with the sideband ("USB",
// "LSB", ADIF's submodes of SSB) where the radio tells it.
class RadioMode
{
public:
    // The ADIF name for a mode as Hamlib's rig_strrmode names it ("USB", "PKTUSB", "CWR"...):
    //   USB, LSB, ECSSUSB, ECSSLSB, ISBUSB, ISBLSB        -> "USB" or "LSB"
    //   CW, CWR, CWN -> "CW"      RTTY, RTTYR -> "RTTY"     FM, FMN, WFM -> "FM"
    //   AM, AMN, AMS, SAM, SAL, SAH, DSB -> "AM"            PSK, PSKR -> "PSK"    FAX -> "FAX"
    //   PKTUSB, PKTLSB, FM-D, PKTFMN, AM-D -> "PKT": the radio's data input carries some
    //     digital mode it cannot name; "PKT" at least keeps the contact among the data modes
    //   D-Star -> "DSTAR"   C4FM -> "C4FM"   P25, dPMR, NXDN-VN, NXDN-N, DCR -> "DIGITALVOICE"
    // Anything else, and no mode, gives empty text: not known.
    static QString adifModeOf(const QString &hamlibMode);
    // The modes the settings dialog offers.
    static QStringList choices();
    // A typed or stored mode as the net keeps it: trimmed, in capitals.
    static QString normalized(const QString &text);
};

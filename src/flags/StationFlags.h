#pragma once

#include <QString>

// The flags of one station in the net, in any combination: mobile, short time, relayed
// (with the call of the station that relayed it), has traffic, and the club's own
// letters. A flag is one upper-case letter; codes() lists the set ones in one order
// (M S R T, then the club's letters alphabetically), so equal sets compare equal and
// store the same. The relay flag is set exactly when a relay call is.
class StationFlags
{
public:
    static constexpr char16_t Mobile = u'M';
    static constexpr char16_t ShortTime = u'S';
    static constexpr char16_t Relay = u'R';
    static constexpr char16_t Traffic = u'T';
    // The letters every net knows; the club's letters are any others from A to Z.
    static QString standardCodes() { return QStringLiteral("MSRT"); }
    static bool isStandard(QChar code) { return standardCodes().contains(code); }
    static bool isFlagLetter(QChar code) { return code >= u'A' && code <= u'Z'; }

    bool has(QChar code) const { return codes_.contains(code); }
    bool isEmpty() const { return codes_.isEmpty(); }
    QString codes() const { return codes_; }
    QString relayCall() const { return relayCall_; }

    // Sets or clears one flag other than the relay; a code that is no flag letter is ignored.
    void set(QChar code, bool on);
    // Relayed by `call`; an empty call clears the relay.
    void setRelay(const QString &call);

    // The stored form: the codes, then a space and the relay call when relayed
    // ("MRT W1XYZ"). fromText refuses any text that toText would not make.
    QString toText() const;
    static bool fromText(const QString &text, StationFlags *flags);
    // From stored codes and relay call; false (and nothing set) for a pair toText would not make.
    static bool fromParts(const QString &codes, const QString &relayCall, StationFlags *flags);

    bool operator==(const StationFlags &) const = default;

private:
    static int rank(QChar code);

    QString codes_;
    QString relayCall_;
};

#pragma once

#include <QChar>
#include <QList>
#include <QString>

// One flag letter and what it means ("mobile", or a club's own "EOC staff").
struct FlagMeaning
{
    QChar code;
    QString meaning;
    bool operator==(const FlagMeaning &) const = default;
};

// The flags this club's nets use: the standard four and the club's own letters, read
// from the settings as "E=EOC staff, A=ARES member". A club letter may not be one of the
// standard four; a bad item is left out and named in problems().
class ClubFlags
{
public:
    static constexpr int MaxClubFlags = 8;

    ClubFlags() = default;
    static ClubFlags fromSettingText(const QString &text);
    QString toSettingText() const;

    // The club's own letters, in the order the setting gives them.
    const QList<FlagMeaning> &clubFlags() const { return club_; }
    // The standard four, then the club's.
    QList<FlagMeaning> all() const;
    bool knows(QChar code) const;
    // What the letter means; the letter itself when unknown.
    QString meaningOf(QChar code) const;
    QStringList problems() const { return problems_; }

private:
    QList<FlagMeaning> club_;
    QStringList problems_;
};

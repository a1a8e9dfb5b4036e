/*
 * Turns a member change into compact JSON with a before and an after object, each holding call,
 * name and QTH as strings, and reads such bytes back. Decoding checks both sides against the
 * member record's widths and the club's call rules, so only changes a member file could store are
 * returned; the reason for a refusal goes to problem.
 */
#include "MemberSyncChange.h"

#include "platform/PrintableText.h"
#include "roster/CallSign.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject objectOf(const MemberRecord &member)
{
    return {{QStringLiteral("call"), member.call}, {QStringLiteral("name"), member.name}, {QStringLiteral("qth"), member.qth}};
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        // Below space, or DEL.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

// A blank member, or one the member file can hold as it stands.
std::optional<MemberRecord> memberOf(const QJsonValue &value, QString *problem)
{
    // A non-object gives an empty object here, so isObject is checked as well.
    const QJsonObject object = value.toObject();
    const auto text = [&](const char *key) { return object.value(QLatin1String(key)); };
    if (!value.isObject() || !text("call").isString() || !text("name").isString() || !text("qth").isString()) {
        *problem = QStringLiteral("a member without call, name and QTH");
        return std::nullopt;
    }
    MemberRecord member{text("call").toString(), text("name").toString(), text("qth").toString()};
    // A blank call stands for no member and is accepted only with a blank name and QTH; otherwise
    // nothing is returned and problem is left as it was.
    if (member.call.isEmpty())
        return member.name.isEmpty() && member.qth.isEmpty() ? std::optional(member) : std::nullopt;
    if (member.call.size() > MemberRecord::CallWidth || !isValidCall(member.call) || member.call.contains(u' ')) {
        *problem = QStringLiteral("a member call \"%1\"").arg(PrintableText::escaped(member.call, MemberRecord::CallWidth * 2));
        return std::nullopt;
    }
    if (member.name.size() > MemberRecord::NameWidth || member.qth.size() > MemberRecord::QthWidth
        || hasControlCharacter(member.name) || hasControlCharacter(member.qth)) {
        *problem = QStringLiteral("a name or QTH of %1 that a member record cannot hold").arg(member.call);
        return std::nullopt;
    }
    return member;
}

} // namespace

QByteArray MemberSyncChange::encode() const
{
    const QJsonObject object{{QStringLiteral("before"), objectOf(before)}, {QStringLiteral("after"), objectOf(after)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<MemberSyncChange> MemberSyncChange::decode(const QByteArray &body, QString *problem)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *problem = QStringLiteral("a member change that is not well formed");
        return std::nullopt;
    }
    const std::optional<MemberRecord> before = memberOf(document.object().value(QLatin1String("before")), problem);
    // The after side is read only when before passed, so problem keeps the first fault found.
    const std::optional<MemberRecord> after = before ? memberOf(document.object().value(QLatin1String("after")), problem)
                                                     : std::nullopt;
    if (!before || !after) {
        // With problem still empty, the refusal was a blank call carrying a name or QTH.
        if (problem->isEmpty())
            *problem = QStringLiteral("a blank member with a name or QTH");
        return std::nullopt;
    }
    // Both sides blank would add and delete nothing.
    if (before->call.isEmpty() && after->call.isEmpty()) {
        *problem = QStringLiteral("a member change of no member");
        return std::nullopt;
    }
    return MemberSyncChange{*before, *after};
}

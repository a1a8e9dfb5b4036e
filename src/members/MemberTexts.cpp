/*
 * Holds the fixed words the member editor shows. Each status message starts with a CR LF pair, so
 * it begins on a new line; titles and questions have none.
 */
#include "MemberTexts.h"

#include "StationLineParts.h"

namespace {
const QString NewLine = QStringLiteral("\r\n");
}

namespace MemberTexts {

QString recordUpdated()
{
    return NewLine + QStringLiteral("RECORD UPDATED");
}

QString recordNotFound()
{
    return NewLine + QStringLiteral("ERROR! RECORD NOT FOUND!");
}

QString recordDeleted()
{
    return NewLine + QStringLiteral("RECORD DELETED");
}

QString callChanged(const QString &oldCall, const QString &newCall)
{
    // For example, "K1XYZ" and "K2ABC" give CR LF followed by "K1XYZ CHANGED TO K2ABC".
    return NewLine + oldCall + QStringLiteral(" CHANGED TO ") + newCall;
}

QString selectCallToChange()
{
    return NewLine + QStringLiteral("You must select a call to change");
}

QString selectCallToEdit()
{
    return NewLine + QStringLiteral("You must select a call to edit");
}

QString selectCallToDelete()
{
    return NewLine + QStringLiteral("You must select a call to delete");
}

QString deleteTitle()
{
    return QStringLiteral("DELETE RECORD");
}

QString deleteQuestion(const StationLineParts &station)
{
    // Only the station's call and first name are used. For example, call "K1XYZ" with first name
    // "JOE" gives "DELETE K1XYZ JOE FROM THE DATABASE?".
    return QStringLiteral("DELETE ") + station.call + QLatin1Char(' ') + station.firstName
           + QStringLiteral(" FROM THE DATABASE?");
}

QString displayTitle()
{
    return QStringLiteral("Display Database");
}

QString sortQuestion()
{
    return QStringLiteral("Do you want to Sort the Database?");
}

} // namespace MemberTexts

#pragma once

#include <QString>

class StationLineParts;

// The member editor's words: status texts (each starts on a new line, CR LF) and the
// questions of Delete and Display Database.
namespace MemberTexts {

QString recordUpdated();
QString recordNotFound();
QString recordDeleted();
QString callChanged(const QString &oldCall, const QString &newCall);
QString selectCallToChange();
QString selectCallToEdit();
QString selectCallToDelete();

QString deleteTitle();
QString deleteQuestion(const StationLineParts &station);
QString displayTitle();
QString sortQuestion();

} // namespace MemberTexts

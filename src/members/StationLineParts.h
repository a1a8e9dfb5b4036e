#pragma once

#include <QString>

// The call and the first word of the name, read back from the text of a stations-list
// line (" " + call + " " + name + " " + QTH). A line without further spaces is all call.
class StationLineParts
{
public:
    QString call;
    QString firstName;

    static StationLineParts of(const QString &line);
};

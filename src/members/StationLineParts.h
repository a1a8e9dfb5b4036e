#pragma once

#include <QString>

// The call, the first word of the name and the rest after the call, read back from the text of a stations-list
// line (" " + call + " " + name + " " + QTH). A line without further spaces is all call.
class StationLineParts
{
public:
    QString call;
    QString firstName;
    QString rest;   // everything after the call: the name and the QTH

    static StationLineParts of(const QString &line);
};

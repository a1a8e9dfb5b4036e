#pragma once

#include <QString>

// Who operates this run and who holds the net's two roles. Start-up fills it (the
// operator through the user information dialog, the net manager from the store) and the
// main window keeps it for the run; it reads and writes nothing itself.
class NetIdentity
{
public:
    QString userName;
    QString userCall;
    bool userIsNetControl = false;
    bool userInfoEdited = false;
    // Empty when the operator is not today's net control: no other is known.
    QString netControlName;
    QString netControlCall;
    QString netManagerName;
    QString netManagerCall;

    // A NET INFO caption: the name, three spaces and the call, so the call is its last word.
    static QString caption(const QString &name, const QString &call)
    {
        return name + QStringLiteral("   ") + call;
    }
};

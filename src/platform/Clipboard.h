#pragma once

#include <QString>

// The system clipboard as plain text: what is put there replaces everything it held.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
};

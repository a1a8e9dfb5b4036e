#pragma once

#include "platform/Clipboard.h"

// A clipboard that only the test reads.
class FakeClipboard : public Clipboard
{
public:
    void setText(const QString &text) override
    {
        held = text;
        ++copies;
    }
    QString text() const override { return held; }

    QString held;
    int copies = 0;
};

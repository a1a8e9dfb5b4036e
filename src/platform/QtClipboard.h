#pragma once

#include "Clipboard.h"

// The desktop's clipboard through QClipboard.
class QtClipboard : public Clipboard
{
public:
    void setText(const QString &text) override;
    QString text() const override;
};

#pragma once

#include <QObject>

// The display check against a real X server that starts afresh whenever its last client
// leaves, as Xvfb does (run under xvfb-run, this test being its only client).
class DisplayCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theDisplayIsHeldUntilReleased();
};

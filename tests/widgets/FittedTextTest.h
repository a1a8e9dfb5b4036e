/*
 * Declares a data-driven Qt test that labels shrink their text only as far as needed to show it
 * whole.
 */
#pragma once

#include <QObject>

class FittedTextTest : public QObject
{
    Q_OBJECT

private slots:
    void shownWholeNoSmallerThanNeeded_data();
    void shownWholeNoSmallerThanNeeded();
};

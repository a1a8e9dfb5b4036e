/*
 * Declares a Qt Test object whose private slots run as test cases; changeAppliesAtOnce_data
 * supplies the rows for changeAppliesAtOnce.
 */
#pragma once

#include <QObject>

class NetManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void escapeNeedsANameLikeClose();
    void changeAppliesAtOnce_data();
    void changeAppliesAtOnce();
    void clearThenCloseStaysOpen();
    void emptyNameGetsDefaultAtNextStart();
    void reopenShowsNewManager();
    void fromButtonBesideWindow();
    void fromMenuIsModal();
    void aboutBoxOpensOnce();
};

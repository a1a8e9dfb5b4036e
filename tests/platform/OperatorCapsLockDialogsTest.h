/*
 * Declares the Qt Test slots for Caps Lock around choosers and message boxes.
 */
#pragma once

#include <QObject>

class OperatorCapsLockDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void choosersGetTheOperatorsCapsLock_data();
    void choosersGetTheOperatorsCapsLock();
    void messagesLeaveCapsLockAlone();
};

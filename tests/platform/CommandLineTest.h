/*
 * Declares the test that runs the built program with command-line arguments.
 */
#pragma once

#include <QObject>

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void answersAndExits_data();
    void answersAndExits();
};

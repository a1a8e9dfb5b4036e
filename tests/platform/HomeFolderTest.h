/*
 * Declares the Qt Test slots checking how the program settles on a home folder.
 */
#pragma once

#include <QObject>

class HomeFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
    void unsetHomeBecomesTheAccountHome();
    void programWithoutAnyHomeRefusesToStart();
};

/*
 * Declares the tests for finding the shipped data folder and reporting missing shipped files.
 */
#pragma once

#include <QObject>

class DataFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void foundFromTheExecutablesFolder_data();
    void foundFromTheExecutablesFolder();
    void buildTreeCarriesEveryShippedFile();
    void missingFilesAreNamed_data();
    void missingFilesAreNamed();
};

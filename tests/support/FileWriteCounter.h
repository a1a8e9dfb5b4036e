#pragma once

#include <QByteArray>
#include <QString>

// Counts how often a file is written anew and put in place by a rename, as a safe save
// (QSaveFile, which the settings file is written with) does. A file written in place is
// not counted. It watches the file's folder through inotify.
class FileWriteCounter
{
public:
    explicit FileWriteCounter(const QString &filePath);
    ~FileWriteCounter();
    FileWriteCounter(const FileWriteCounter &) = delete;
    FileWriteCounter &operator=(const FileWriteCounter &) = delete;

    // The writes since the counter was made.
    int count();

private:
    int fd_ = -1;
    QByteArray name_;
    int count_ = 0;
};

#pragma once

#include "FileSystemCalls.h"

#include <QByteArray>
#include <QString>

// Writes every file the program saves, whole or not at all. The bytes go to a new file
// beside the target, made under a name no other file has and without following any
// link; each write is checked (a short one goes on, a failed one stops), the file is
// synced and closed, renamed over the target, and the folder synced. A failure removes
// the new file and leaves the old one as it was, and comes back as a reason in words
// naming the file and the system's error; empty text means the file is in place.
//
// One failure comes after the rename: a folder that cannot be synced leaves the new file
// in place but not yet safe from a power cut, and is reported like the others.
namespace WholeFileWriter {

// A target that is a symbolic link is followed, so a link the user made keeps pointing
// at the new file; a target that exists but is no regular file is refused.
QString write(const QString &path, const QByteArray &bytes,
              const FileSystemCalls &calls = FileSystemCalls::system());

// Creates an empty file beside `target` under a new hidden name (".name.XXXXXX.tmp")
// with O_CREAT | O_EXCL | O_NOFOLLOW, and returns its descriptor, or -1 with errno set.
// `created` receives the file's path.
int createTemporary(const QString &target, mode_t mode, QString &created,
                    const FileSystemCalls &calls = FileSystemCalls::system());

} // namespace WholeFileWriter

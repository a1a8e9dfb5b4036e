#pragma once

#include "HistoryNet.h"

#include <QList>
#include <QString>
#include <QStringList>

// Nets the history could not take yet, each kept as a file of its own in a folder of the
// station's journal folder, so that one not written when the program ends is written at
// a later start rather than lost. A file names the history it waits for (never with a
// password) and is gone once that history has the net. A file that cannot be read back
// is set aside under a name of its own and told, never deleted.
class HeldNets
{
public:
    struct Held
    {
        HistoryNet net;
        bool lastWrite = false;
    };
    struct Reading
    {
        QList<Held> nets;
        QStringList problems;   // one message per file set aside
    };

    // `folder` empty: nothing is kept on disk.
    HeldNets(QString folder, QString history);

    // The standard folder: in the journal folder, beside the running net's journal.
    static QString defaultFolder();
    QString folder() const { return folder_; }

    // Keeps the net on disk; the failure's message, or nothing.
    QString hold(const HistoryNet &net, bool lastWrite) const;
    // How hold()'s failures begin: a net neither written nor kept is told even where a
    // failure of the history alone was told already.
    static QString notKept() { return QStringLiteral("The net could not be kept until the history takes it"); }
    // The history has the net: its file goes.
    void release(const QString &key) const;
    // The nets held for this history; files held for another are left as they are.
    Reading read() const;
    // The file a net is held in.
    QString pathOf(const QString &key) const;

private:
    QString setAside(const QString &path, const QString &why) const;

    QString folder_;
    QString history_;
};

#pragma once

#include "SharedNetInfo.h"

#include <QDialog>
#include <QList>

#include <optional>

class QListWidget;

// File > Join Net: the open shared nets on the server, the most recent first and chosen,
// so Enter joins it.
class JoinNetDialog : public QDialog
{
    Q_OBJECT
public:
    JoinNetDialog(const QList<SharedNetInfo> &nets, const QString &server, QWidget *parent = nullptr);
    static std::optional<SharedNetInfo> choose(QWidget *parent, const QList<SharedNetInfo> &nets, const QString &server);

    QListWidget *list() const { return list_; }
    std::optional<SharedNetInfo> chosen() const;

    // "DORVA Monday net — opened 19:30 by W1ABC, net control W1ABC"
    static QString lineOf(const SharedNetInfo &net);

private:
    QList<SharedNetInfo> nets_;
    QListWidget *list_;
};

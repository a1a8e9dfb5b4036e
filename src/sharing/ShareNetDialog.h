#pragma once

#include <QDialog>

#include <optional>

class Dialogs;
class QLineEdit;

// File > Share Net: the short name the other stations will see the net under. The
// proposed name is filled in, so Enter shares at once.
class ShareNetDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxNameSize = 40;

    ShareNetDialog(const QString &proposed, const QString &server, QWidget *parent = nullptr);
    // The chosen name; nothing when the operator cancelled.
    static std::optional<QString> choose(QWidget *parent, Dialogs &dialogs, const QString &proposed, const QString &server);

    QLineEdit *nameBox() const { return name_; }
    QString name() const;

private:
    QLineEdit *name_;
};

#include "WindowHold.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace {

const QString KeeperName = QStringLiteral("kestrelo-window-hold");

// Sits on a held window as its child, counting the holds on it, and keeps back the
// window's deferred deletion until the last of them ends.
class DeletionKeeper : public QObject
{
public:
    static DeletionKeeper *on(QWidget &window)
    {
        if (QObject *found = window.findChild<QObject *>(KeeperName, Qt::FindDirectChildrenOnly))
            return static_cast<DeletionKeeper *>(found);
        return new DeletionKeeper(window);
    }

    void hold() { ++holds_; }

    void release()
    {
        if (--holds_ > 0)
            return;
        QObject *window = parent();
        const bool deletionKept = deletionKept_;
        delete this;
        if (deletionKept)
            window->deleteLater();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        deletionKept_ = true;
        return true;
    }

private:
    explicit DeletionKeeper(QWidget &window) : QObject(&window)
    {
        setObjectName(KeeperName);
        window.installEventFilter(this);
    }

    int holds_ = 0;
    bool deletionKept_ = false;
};

// The window a widget is in, then the window that one sits on, and so on.
QWidget *windowAbove(const QWidget &window)
{
    QWidget *parent = window.parentWidget();
    return parent ? parent->window() : nullptr;
}

} // namespace

WindowHold::WindowHold(QWidget *dialogParent)
{
    for (QWidget *window = dialogParent ? dialogParent->window() : nullptr; window; window = windowAbove(*window)) {
        DeletionKeeper *keeper = DeletionKeeper::on(*window);
        keeper->hold();
        keepers_.append(keeper);
    }
}

WindowHold::~WindowHold()
{
    for (const QPointer<QObject> &keeper : keepers_) {
        if (keeper)
            static_cast<DeletionKeeper *>(keeper.data())->release();
    }
}

int WindowHold::exec(QDialog &dialog)
{
    const WindowHold hold(dialog.parentWidget());
    return dialog.exec();
}

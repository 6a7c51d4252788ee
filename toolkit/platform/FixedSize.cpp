#include "toolkit/platform/FixedSize.h"

#include "toolkit/platform/WindowSystem.h"

#include <QEvent>
#include <QWidget>

#include <optional>

namespace {

constexpr Qt::WindowStates NotOwnSize = Qt::WindowMaximized | Qt::WindowFullScreen;

class TFixedSizeKeeper : public QObject
{
public:
    explicit TFixedSizeKeeper(QWidget* window) : QObject(window), window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange) &&
            window->isVisible() && !settling) {
            // Once the events of the change have all come: a window manager
            // may move the window a little on the way to another size.
            settling = true;
            QMetaObject::invokeMethod(this, &TFixedSizeKeeper::Settle, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Settle()
    {
        settling = false;
        if (!window->isVisible() || window->isMinimized())
            return;
        if (window->windowState() & NotOwnSize) {
            // The window manager then gives back the size and the place the
            // window had before.
            window->setWindowState(window->windowState() & ~NotOwnSize);
            return;
        }
        const QSize own = window->maximumSize();
        if (window->size() == own) {
            place = window->geometry().topLeft();
            refused = QSize();
            return;
        }
        // A window manager that puts the same other size back at once has
        // its way: going on would be a tug of war with no end.
        if (window->size() == refused)
            return;
        refused = window->size();
        LeaveMaximisedStates(window);
        window->setGeometry(QRect(place.value_or(window->geometry().topLeft()), own));
    }

    QWidget* window;
    // The client area's place, the last time the window had its own size.
    std::optional<QPoint> place;
    bool settling = false;
    QSize refused;
};

} // namespace

void KeepFixedSize(QWidget* window)
{
    HintFixedSize(window);
    new TFixedSizeKeeper(window);
}

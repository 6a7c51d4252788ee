#include "toolkit/platform/FixedSize.h"

#include "toolkit/platform/WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace {

constexpr Qt::WindowStates NotOwnSize = Qt::WindowMaximized | Qt::WindowFullScreen;

// How long the window's place and size stay still before they are looked at.
// A window manager maximises in steps (one way, the frame, the other way),
// moving the window a little on the way, and tells of the new state only at
// the end, if at all: put right in the middle of that, the window would end
// up where one of the steps left it.
constexpr int SettleMs = 100;

class TFixedSizeKeeper : public QObject
{
public:
    explicit TFixedSizeKeeper(QWidget* window) : QObject(window), window(window)
    {
        settle.setSingleShot(true);
        settle.setInterval(SettleMs);
        connect(&settle, &QTimer::timeout, this, &TFixedSizeKeeper::Settle);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange) &&
            window->isVisible()) {
            settle.start();
            // A window manager tells of the state when it is done with the
            // steps: that needs no waiting. (After the event, though: Qt is
            // still taking in the change.)
            if (type == QEvent::WindowStateChange && (window->windowState() & NotOwnSize))
                QMetaObject::invokeMethod(this, &TFixedSizeKeeper::Settle, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Settle()
    {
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
    QTimer settle;
    QSize refused;
};

} // namespace

void KeepFixedSize(QWidget* window)
{
    HintFixedSize(window);
    // A Wayland compositor's maximised and full-screen states are answered
    // before the window can draw again (FixedWindows.h); undoing them here
    // too would have the window draw at the wrong size in between, which
    // the compositor takes for a protocol error.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    new TFixedSizeKeeper(window);
}

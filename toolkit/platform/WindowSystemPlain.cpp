// The plain window system: what is asked of any window system, and all that
// is asked of one with nothing more to ask (offscreen, for one). A window's
// frame is known to Qt before the window is shown, the size hints and window
// states Qt gives are all the window manager reads, the system moves the
// focus itself, and the pointer's native events are not looked at.
// Addresses open through Qt.
#include "toolkit/platform/TWindowSystemBackEnd.h"

#include <QEvent>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr Qt::WindowStates NotOwnSize = Qt::WindowMaximized | Qt::WindowFullScreen;

// How long the window's place and size stay still before they are looked at.
// A window manager maximises in steps (one way, the frame, the other way),
// moving the window a little on the way, and tells of the new state only at
// the end, if at all: put right in the middle of that, the window would end
// up where one of the steps left it.
constexpr int SettleMs = 100;

// Gives a window of a fixed size its own size back whenever a window manager
// maximises, fullscreens or resizes it.
class TFixedSizeKeeper : public QObject
{
public:
    TFixedSizeKeeper(QWidget* window, std::function<void(QWidget*)> leaveMaximisedStates)
        : QObject(window), window(window), leaveMaximisedStates(std::move(leaveMaximisedStates))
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
        leaveMaximisedStates(window);
        window->setGeometry(QRect(place.value_or(window->geometry().topLeft()), own));
    }

    QWidget* window;
    std::function<void(QWidget*)> leaveMaximisedStates;
    // The client area's place, the last time the window had its own size.
    std::optional<QPoint> place;
    QTimer settle;
    QSize refused;
};

// Runs its work once, at the window's first expose event, before Qt paints
// the window for it, and then goes.
class TFirstExpose : public QObject
{
public:
    TFirstExpose(QWindow* window, std::function<void()> prepare)
        : QObject(window), window(window), prepare(std::move(prepare))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && window->isExposed() && prepare) {
            std::exchange(prepare, {})();
            deleteLater();
        }
        return false;
    }

private:
    QWindow* window;
    std::function<void()> prepare;
};

} // namespace

QMargins TWindowSystemBackEnd::FrameToCome(QWidget* window)
{
    window->winId();
    return QMargins(window->geometry().left() - window->frameGeometry().left(),
                    window->geometry().top() - window->frameGeometry().top(),
                    window->frameGeometry().right() - window->geometry().right(),
                    window->frameGeometry().bottom() - window->geometry().bottom());
}

void TWindowSystemBackEnd::BeforeFirstFrame(QWidget* window, std::function<void()> prepare)
{
    window->winId();
    new TFirstExpose(window->windowHandle(), std::move(prepare));
}

void TWindowSystemBackEnd::KeepFixedSize(QWidget* window)
{
    new TFixedSizeKeeper(window, [this](QWidget* resized) { LeaveMaximisedStates(resized); });
}

bool TWindowSystemBackEnd::WindowManagerHandsFocus() const
{
    return true;
}

bool TWindowSystemBackEnd::IsNativePointerEvent(const QByteArray&, const void*) const
{
    return false;
}

bool TWindowSystemBackEnd::OpenThroughShell(const QString&)
{
    return false;
}

void TWindowSystemBackEnd::LeaveMaximisedStates(QWidget*) {}

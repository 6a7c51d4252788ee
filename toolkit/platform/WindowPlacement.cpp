#include "toolkit/platform/WindowPlacement.h"

#include "toolkit/platform/TWindowSystemBackEnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Gives the keyboard focus back to the window a dialog stood over, when the
// dialog is hidden and no window manager does it.
class TFocusBack : public QObject
{
    Q_OBJECT

public:
    static void Set(QWidget* dialog, QWidget* window)
    {
        auto* focusBack = dialog->findChild<TFocusBack*>(QString(), Qt::FindDirectChildrenOnly);
        if (!focusBack)
            focusBack = new TFocusBack(dialog);
        focusBack->window = window;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous() && window &&
            window->isVisible() && !WindowSystem().WindowManagerHandsFocus())
            window->activateWindow();
        return false;
    }

private:
    explicit TFocusBack(QWidget* dialog) : QObject(dialog) { dialog->installEventFilter(this); }

    QPointer<QWidget> window;
};

} // namespace

void CentreOnDesktop(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    const auto centred = [&desktop](QSize outer) {
        return QPoint(desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
                      desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2));
    };
    // The client area's place, not the frame's: move() would go by the frame
    // as Qt knows it now, which before mapping is often not at all.
    const QMargins frame = WindowSystem().FrameToCome(window);
    const QPoint frameAt = centred(window->size().grownBy(frame));
    window->setGeometry(QRect(frameAt + QPoint(frame.left(), frame.top()), window->size()));
}

void BeforeFirstFrame(QWidget* window, std::function<void()> prepare)
{
    WindowSystem().BeforeFirstFrame(window, [prepare = std::move(prepare)] {
        prepare();
        // Each control shown in a window already on the screen asks to be
        // painted by an event it posts: taken now, the first frame paints
        // them all, and nothing is painted a second time just after it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    });
}

void StandOver(QWidget* dialog, QWidget* window)
{
    if (!window || window == dialog)
        return;
    dialog->winId();
    window->winId();
    dialog->windowHandle()->setTransientParent(window->windowHandle());
    TFocusBack::Set(dialog, window);
}

#include "WindowPlacement.moc"

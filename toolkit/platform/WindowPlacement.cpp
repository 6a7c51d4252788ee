#include "toolkit/platform/WindowPlacement.h"

#include "toolkit/platform/WindowSystem.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QMargins FrameOf(QWidget* window)
{
    // A window shown before has its frame known to Qt.
    const QMargins known(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    if (!known.isNull())
        return known;
    return FrameOfUnmappedWindow(window);
}

} // namespace

void CentreOnDesktop(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The native window first: the frame is asked for it, and a later move
    // of it is one the window manager sees before mapping.
    window->winId();
    const QMargins frame = FrameOf(window);
    const QRect desktop = screen->virtualGeometry();
    const QSize outer = window->size().grownBy(frame);
    const QPoint frameAt(desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
                         desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2));
    const QPoint clientAt = frameAt + QPoint(frame.left(), frame.top());
    // The client area's place, not the frame's: move() would go by the frame
    // as Qt knows it now, which before mapping is often not at all.
    window->setGeometry(QRect(clientAt, window->size()));
}

void StandOver(QWidget* dialog, QWidget* window)
{
    if (!window || window == dialog)
        return;
    dialog->winId();
    window->winId();
    dialog->windowHandle()->setTransientParent(window->windowHandle());
}

#include "toolkit/hints/THintRouter.h"

#include "toolkit/hints/Hint.h"
#include "toolkit/input/TMenuBarMode.h"
#include "toolkit/platform/TNativePointerWatch.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// The events after which the widget under the pointer may be another one:
// the pointer crossed a widget's edge or moved, or a click changed what is
// shown (a tab brought to the front puts other controls under the pointer).
// Qt's hover events are left out: each comes with one of these.
bool PointerMayHaveMoved(QEvent::Type type)
{
    switch (type) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

THintRouter::THintRouter(QStatusBar* statusBar) : QObject(statusBar), statusBar(statusBar)
{
    qApp->installEventFilter(this);
    new TNativePointerWatch(this, [this] { PointerMoved(); });
    connect(qApp, &QApplication::focusChanged, this, &THintRouter::FocusMoved);
}

THintRouter::~THintRouter()
{
    qApp->removeEventFilter(this);
}

void THintRouter::WatchMenuBar(QMenuBar* bar)
{
    menuBar = bar;
    // An item of the bar highlighted while a menu is open, or while the bar is
    // worked from the keyboard after Alt. Mere hovering over the bar is
    // pointing at a control without a hint.
    connect(menuBar, &QMenuBar::hovered, this, [this](QAction* item) {
        if (MenuIsOpen())
            Show(HintOf(item));
    });
    for (QAction* item : menuBar->actions()) {
        if (QMenu* menu = item->menu())
            WatchMenu(menu, nullptr);
    }
}

void THintRouter::WatchMenu(QMenu* menu, QMenu* parentMenu)
{
    connect(menu, &QMenu::hovered, this, [this](QAction* item) { Show(HintOf(item)); });
    if (!parentMenu) {
        // Opening a menu highlights its item on the bar. The flag is set
        // before the menu shows: showing it makes the pointer leave the
        // window, which must not count as pointing elsewhere.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            menuOpen = true;
            Show(HintOf(menu->menuAction()));
        });
        // Closing it empties the status bar; once the closing is over, the
        // pointer's hint returns.
        connect(menu, &QMenu::aboutToHide, this, [this] {
            menuOpen = false;
            Show(QString());
            QMetaObject::invokeMethod(this, &THintRouter::PointerMoved, Qt::QueuedConnection);
        });
    } else {
        // A submenu closed by itself (Escape, Left) leaves its item in the
        // parent menu highlighted.
        connect(menu, &QMenu::aboutToHide, this, [this, parentMenu] {
            if (parentMenu->isVisible())
                Show(HintOf(parentMenu->activeAction()));
        });
    }
    for (QAction* item : menu->actions()) {
        if (QMenu* submenu = item->menu())
            WatchMenu(submenu, menu);
    }
}

bool THintRouter::MenuIsOpen() const
{
    return menuOpen || QApplication::activePopupWidget() ||
           (menuBar && TMenuBarMode::InKeyboardMode(menuBar));
}

void THintRouter::PointerMoved()
{
    PointerMovedTo(QCursor::pos());
}

void THintRouter::PointerMovedTo(const QPoint& globalPosition)
{
    // Over an open menu the highlighted item speaks, not the pointer.
    if (!MenuIsOpen())
        PointerOver(QApplication::widgetAt(globalPosition));
}

bool THintRouter::SeenBefore(const QEvent* event)
{
    // One move or release comes here once for its window and once for every
    // widget it is offered to on its way up the parents, each time with the
    // same time stamp and place; the widget under the pointer is the same for
    // all of them.
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* pointer = static_cast<const QSinglePointEvent*>(event);
    const TPointerStep step{event->type(), pointer->timestamp(), pointer->globalPosition()};
    const bool seen = step == lastStep;
    lastStep = step;
    return seen;
}

void THintRouter::FocusMoved(const QWidget* from, const QWidget* to)
{
    // A control that the keyboard reaches shows its own hint, as pointing at
    // it does; leaving it for one without a hint gives the pointer's back.
    // The focus on a control without one (the tab row) changes nothing.
    if (MenuIsOpen())
        return;
    if (!HintOf(to).isEmpty())
        Show(HintOf(to));
    else if (!HintOf(from).isEmpty())
        PointerMoved();
}

void THintRouter::PointerOver(const QWidget* widget)
{
    if (!widget) {
        Show(QString());
        return;
    }
    if (widget != pointed || HintsGiven() != pointedHintsGiven) {
        pointed = widget;
        pointedHintsGiven = HintsGiven();
        pointedHint = EffectiveHint(widget);
    }
    Show(pointedHint);
}

bool THintRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (PointerMayHaveMoved(event->type())) {
        if (!SeenBefore(event)) {
            // The event says where the pointer is; asking the window system
            // would cost a round trip to it for every event.
            if (event->type() == QEvent::Leave)
                PointerMoved();
            else
                PointerMovedTo(
                    static_cast<const QSinglePointEvent*>(event)->globalPosition().toPoint());
        }
    } else if (event->type() == QEvent::FocusIn && menuBar && watched == menuBar) {
        // Alt alone puts the bar in keyboard mode, its first item highlighted.
        // Alt with a key opens that item's menu too, whose item speaks.
        if (!menuOpen && !QApplication::activePopupWidget())
            Show(HintOf(menuBar->activeAction()));
    } else if (event->type() == QEvent::FocusOut && menuBar && watched == menuBar) {
        // The bar gives the focus back when its keyboard mode ends; it only
        // lends it to a menu it opens.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            Show(QString());
            QMetaObject::invokeMethod(this, &THintRouter::PointerMoved, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void THintRouter::Show(const QString& hint)
{
    if (statusBar->currentMessage() != hint)
        statusBar->showMessage(hint);
}

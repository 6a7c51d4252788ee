#include "toolkit/input/TMenuBarMode.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

// The bar's menus and their submenus: each is made with the bar or the menu
// it opens from as its parent.
bool IsMenuOf(const QMenuBar* bar, const QWidget* menu)
{
    for (const QWidget* parent = menu->parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent == bar)
            return true;
        if (!qobject_cast<const QMenu*>(parent))
            return false;
    }
    return false;
}

void CloseMenus()
{
    while (QWidget* menu = QApplication::activePopupWidget()) {
        if (!menu->close())
            break;
    }
}

} // namespace

TMenuBarMode::TMenuBarMode(QMenuBar* bar, QWidget* home) : QObject(bar), bar(bar), home(home)
{
    qApp->installEventFilter(this);
    // Wherever the focus goes, see once things have settled whether the bar
    // is left holding it outside its keyboard mode.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        const QMenuBar* bar = Bar();
        if (!now || !bar)
            return;
        if (now == bar)
            ReturnFocusLater();
        else if (now->window() == bar->window())
            lastFocus = now;
    });
    for (QAction* item : bar->actions()) {
        if (QMenu* menu = item->menu())
            connect(menu, &QMenu::aboutToHide, this, &TMenuBarMode::ReturnFocusLater);
    }
}

TMenuBarMode::~TMenuBarMode()
{
    qApp->removeEventFilter(this);
}

bool TMenuBarMode::InKeyboardMode(const QMenuBar* bar)
{
    return bar->hasFocus() && bar->activeAction();
}

QMenuBar* TMenuBarMode::Bar() const
{
    return qobject_cast<QMenuBar*>(bar.data());
}

QWidget* TMenuBarMode::Home() const
{
    return qobject_cast<QWidget*>(home.data());
}

QWidget* TMenuBarMode::Keys() const
{
    auto* last = qobject_cast<QWidget*>(lastFocus.data());
    const QMenuBar* bar = Bar();
    if (last && bar && last->window() == bar->window() && last->isVisible() &&
        last->isEnabled() && last->focusPolicy() != Qt::NoFocus)
        return last;
    return Home();
}

bool TMenuBarMode::eventFilter(QObject* watched, QEvent* event)
{
    QMenuBar* bar = Bar();
    QWidget* home = Home();
    if (!bar || !home)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (ReleaseAfterPressOnBar(watched, static_cast<QMouseEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressedOnBar = watched == bar;
        // A click elsewhere in the window ends the keyboard mode before the
        // click itself is handled. A click on the bar is the bar's own.
        if (bar->hasFocus() && !QApplication::activePopupWidget() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget != bar && widget->window() == bar->window())
                Keys()->setFocus(Qt::MouseFocusReason);
        }
        break;
    case QEvent::KeyRelease:
        // Escape and Alt end the keyboard mode inside the bar.
        if (watched == bar)
            ReturnFocusLater();
        break;
    case QEvent::WindowActivate:
        if (watched == bar->window())
            ReturnFocusLater();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool TMenuBarMode::ReleaseAfterPressOnBar(QObject* watched, const QMouseEvent* release)
{
    if (release->button() != Qt::LeftButton || !pressedOnBar || !watched->isWidgetType())
        return false;
    pressedOnBar = false;
    QMenuBar* bar = Bar();
    auto* menu = qobject_cast<QMenu*>(static_cast<QWidget*>(watched));
    if (!bar || !menu || menu != QApplication::activePopupWidget() || !IsMenuOf(bar, menu))
        return false;
    const QPoint global = release->globalPosition().toPoint();
    if (menu->rect().contains(menu->mapFromGlobal(global))) {
        QAction* item = menu->actionAt(menu->mapFromGlobal(global));
        // A submenu opens, a disabled item or a separator does nothing:
        // both as Qt has them.
        if (!item || item->menu() || item->isSeparator() || !item->isEnabled())
            return false;
        // As a chosen item does: every menu closes, then the item runs.
        CloseMenus();
        item->trigger();
        return true;
    }
    const QPoint onBar = bar->mapFromGlobal(global);
    if (bar->rect().contains(onBar) && bar->actionAt(onBar))
        return false; // a click on the bar's item leaves its menu open
    CloseMenus();
    return true;
}

void TMenuBarMode::ReturnFocusLater()
{
    // Queued: the bar decides about its mode after the event at hand.
    if (returnQueued)
        return;
    returnQueued = true;
    QMetaObject::invokeMethod(this, &TMenuBarMode::ReturnFocus, Qt::QueuedConnection);
}

void TMenuBarMode::ReturnFocus()
{
    returnQueued = false;
    QMenuBar* bar = Bar();
    QWidget* keys = Home() ? Keys() : nullptr;
    if (!bar || !keys || !bar->window()->isActiveWindow() || QApplication::activePopupWidget())
        return;
    if (InKeyboardMode(bar) || keys->hasFocus())
        return;
    keys->setFocus(Qt::OtherFocusReason);
}

#include "toolkit/controls/TPageControl.h"

#include "toolkit/controls/TControl.h"
#include "toolkit/look/SystemLook.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTabBar>

#include <algorithm>

TPageControl::TPageControl(QWidget* parent, const QString& name) : QTabWidget(parent)
{
    setObjectName(name);
    // Each tab as wide as its caption, all in one row, never elided.
    tabBar()->setExpanding(false);
    tabBar()->setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    // The tab row is what takes the keyboard focus; a click on a tab gives
    // it the focus too.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, &TPageControl::TabChanged);
}

QWidget* TPageControl::AddPage(const QString& name, const QString& caption,
                               std::function<void(QWidget*)> fill)
{
    // A control of our own, so that assistive technology sees the groups on
    // it as we describe them.
    auto* page = new TControl(nullptr, name);
    FillBackground(page, clBtnFace);
    if (fill)
        pendingFills.emplace_back(page, std::move(fill));
    // The first page added becomes the current one: that is no user's doing.
    changingFromCode = true;
    addTab(page, caption);
    changingFromCode = false;
    return page;
}

void TPageControl::SetActivePage(QWidget* page)
{
    if (page != currentWidget())
        FocusTabsIfOnPage();
    changingFromCode = true;
    setCurrentWidget(page);
    changingFromCode = false;
}

void TPageControl::SetOnChange(std::function<void()> handler)
{
    onChange = std::move(handler);
}

void TPageControl::TabChanged()
{
    // Qt has already shown the page; it is painted only once control returns
    // to the event loop, by which time its controls are there.
    Fill(currentWidget());
    if (!changingFromCode && onChange)
        onChange();
}

void TPageControl::Fill(QWidget* page)
{
    const auto pending = std::find_if(pendingFills.begin(), pendingFills.end(),
                                      [page](const auto& entry) { return entry.first == page; });
    if (pending == pendingFills.end())
        return;
    const std::function<void(QWidget*)> fill = std::move(pending->second);
    pendingFills.erase(pending);
    fill(page);
    // Qt shows the children of a widget when the widget is shown; children
    // made on a page already in view stay hidden until told otherwise.
    if (page->isVisible())
        static_cast<TControl*>(page)->ShowNewChildren();
}

void TPageControl::TurnPagesFromWindow()
{
    if (keysWindow)
        return;
    keysWindow = window();
    keysWindow->installEventFilter(this);
}

bool TPageControl::IsPageTurnKey(const QKeyEvent* event)
{
    const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    return tabKey && (event->modifiers() & Qt::ControlModifier);
}

bool TPageControl::eventFilter(QObject* watched, QEvent* event)
{
    // A key that reaches the window has passed every control in between:
    // none of them took it, and neither did the tab row or a page, whose
    // Ctrl+Tab QTabWidget handles before it could get here.
    if (watched == keysWindow && event->type() == QEvent::KeyPress && count() > 1) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsPageTurnKey(key)) {
            tabBar()->setFocus(Qt::TabFocusReason);
            QTabWidget::keyPressEvent(key);
            return true;
        }
    }
    // QTabBar turns the page on a wheel turn over the tabs. Here the page
    // changes by a click or by the keys only; a stray turn of the wheel would
    // throw away the reading made so far.
    if (watched == tabBar() && event->type() == QEvent::Wheel)
        return true;
    return QTabWidget::eventFilter(watched, event);
}

void TPageControl::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab and Ctrl+Shift+Tab from a control on the page.
    if (IsPageTurnKey(event) && count() > 1)
        FocusTabsIfOnPage();
    QTabWidget::keyPressEvent(event);
}

void TPageControl::FocusTabsIfOnPage()
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus && currentWidget() && currentWidget()->isAncestorOf(focus))
        tabBar()->setFocus(Qt::TabFocusReason);
}

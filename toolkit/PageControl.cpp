#include "toolkit/PageControl.h"

#include "toolkit/SystemLook.h"

#include <QEvent>
#include <QTabBar>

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

QWidget* TPageControl::AddPage(const QString& name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    FillBackground(page, clBtnFace);
    // The first page added becomes the current one: that is no user's doing.
    changingFromCode = true;
    addTab(page, caption);
    changingFromCode = false;
    return page;
}

void TPageControl::SetActivePage(QWidget* page)
{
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
    if (!changingFromCode && onChange)
        onChange();
}

bool TPageControl::eventFilter(QObject* watched, QEvent* event)
{
    // QTabBar turns the page on a wheel turn over the tabs. Here the page
    // changes by a click or by the keys only; a stray turn of the wheel would
    // throw away the reading made so far.
    if (watched == tabBar() && event->type() == QEvent::Wheel)
        return true;
    return QTabWidget::eventFilter(watched, event);
}

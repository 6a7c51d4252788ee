/*
 * Handles keys, visibility and accessibility for controls that draw themselves. A key press is
 * offered to the installed handler before Qt's own handling. Show and hide events keep a flag that
 * ShowNewChildren lowers for a while, so children added late count as shown along with the
 * control. Accessibility events are built only while assistive technology is active.
 */
#include "toolkit/controls/TControl.h"

#include "toolkit/controls/TGroup.h"

#include <QKeyEvent>
#include <QShowEvent>

#include <utility>

TControl::TControl(QWidget* parent, const QString& name) : TClickable<QWidget>(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void TControl::SetTabStop(bool stop)
{
    // Tab focus only: a click gives no focus.
    setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
}

void TControl::SetOnKeyDown(std::function<bool(int key)> handler)
{
    onKeyDown = std::move(handler);
}

void TControl::keyPressEvent(QKeyEvent* event)
{
    // The keypad's keys count as the keys they stand for.
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    // A keypad digit carries only KeypadModifier, so held is empty and the handler is asked; with
    // Shift down it is not called at all.
    if (onKeyDown && held == Qt::NoModifier && onKeyDown(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TControl::showEvent(QShowEvent* event)
{
    shownWithChildren = true;
    TClickable<QWidget>::showEvent(event);
}

void TControl::hideEvent(QHideEvent* event)
{
    shownWithChildren = false;
    TClickable<QWidget>::hideEvent(event);
}

void TControl::ShowNewChildren()
{
    shownWithChildren = false;
    // Children that were explicitly shown or hidden before keep that state.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    }
    // Stays false if the control itself is not visible; showEvent then sets it later.
    shownWithChildren = isVisible();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

TGroup* TControl::Group() const
{
    // Null when no group was set or the group has been destroyed.
    return qobject_cast<TGroup*>(group.data());
}

void TControl::SetExposed(bool value)
{
    if (exposed == value)
        return;
    exposed = value;
    // The parent's children have changed for assistive technology.
    if (QAccessible::isActive() && parentWidget()) {
        QAccessibleEvent event(parentWidget(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

void TControl::SetAccessibleNameSource(std::function<QString()> source)
{
    nameSource = std::move(source);
}

QString TControl::CurrentAccessibleName() const
{
    return nameSource ? nameSource() : accessibleName();
}

void PutInTabOrder(QWidget* first, QWidget* second)
{
    const Qt::FocusPolicy firstPolicy = first->focusPolicy();
    const Qt::FocusPolicy secondPolicy = second->focusPolicy();
    // The borrowed policies last only for the setTabOrder call; the order stays once the real ones
    // return.
    first->setFocusPolicy(Qt::TabFocus);
    second->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(first, second);
    first->setFocusPolicy(firstPolicy);
    second->setFocusPolicy(secondPolicy);
}

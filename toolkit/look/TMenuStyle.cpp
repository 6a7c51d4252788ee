#include "toolkit/look/TMenuStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QWidget>

TMenuStyle::TMenuStyle(QStyle* base) : QProxyStyle(base) {}

void TMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item && element == CE_MenuBarItem && (item->state & State_Selected) && widget &&
        widget->hasFocus()) {
        // The bar has the focus only in its keyboard mode: draw its
        // highlighted item as Fusion draws the item of an open menu.
        QStyleOptionMenuItem pressed = *item;
        pressed.state |= State_Sunken;
        QProxyStyle::drawControl(element, &pressed, painter, widget);
        return;
    }
    if (item && element == CE_MenuItem && (item->state & State_Selected) &&
        !(item->state & State_Enabled) && item->menuItemType != QStyleOptionMenuItem::Separator) {
        // Fusion leaves a highlighted disabled item unmarked; lay the
        // highlight under its grey text.
        painter->fillRect(item->rect, item->palette.brush(QPalette::Active, QPalette::Highlight));
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int TMenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

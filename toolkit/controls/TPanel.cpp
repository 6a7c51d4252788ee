#include "toolkit/controls/TPanel.h"

#include "toolkit/look/SystemLook.h"

#include <QChildEvent>
#include <QPainter>

TPanel::TPanel(QWidget* parent, const QString& name) : TControl(parent, name)
{
    // The panel fills all of itself: a repaint of it (a marker's new colour)
    // leaves what lies beneath, the resistor picture, alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::SetColor(TColor value)
{
    if (value == color)
        return;
    color = value;
    if (hasChildWidgets)
        PassColorToChildren();
    update();
}

void TPanel::PassColorToChildren()
{
    // Children that draw an opaque background (the labels of the reading
    // panel) take the panel's colour from the palette. Panels without
    // children (the 175 selectors, the markers) paint their colour themselves
    // and keep the palette they inherit: one palette each would cost start-up
    // time and memory for nothing.
    SetControlColor(this, QPalette::Window, color);
}

void TPanel::childEvent(QChildEvent* event)
{
    if (event->added() && event->child()->isWidgetType() && !hasChildWidgets) {
        hasChildWidgets = true;
        PassColorToChildren();
    }
    QWidget::childEvent(event);
}

void TPanel::SetCaption(const QString& text)
{
    caption = text;
    update();
}

void TPanel::SetCaptionColor(TColor value)
{
    captionColor = value;
    update();
}

void TPanel::SetBevel(TBevelCut value)
{
    bevel = value;
    update();
}

void TPanel::SetChecked(bool value)
{
    if (checked == value)
        return;
    checked = value;
    // A panel off the screen is read afresh when it comes back.
    if (QAccessible::isActive() && isVisible()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessible::Role TPanel::AccessibleRole() const
{
    if (checkable)
        return QAccessible::RadioButton;
    return Clickable() ? QAccessible::PushButton : QAccessible::StaticText;
}

void TPanel::AddAccessibleStates(QAccessible::State& states) const
{
    if (!checkable)
        return;
    states.checkable = true;
    states.checked = checked;
    // Each of the group can take the focus, though only one is the tab stop.
    states.focusable = true;
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color));

    QRect inside = rect();
    if (bevel == bvRaised) {
        // Light from the top left: the top row and the left column in the
        // highlight, each stopping one pixel short of the far corner, which
        // belongs to the shadow of the right column and the bottom row.
        // Filled as rectangles rather than drawn as lines: a line is centred
        // on its pixel row and at a scale of 2 or 1.5 would straddle device
        // pixels; a one-pixel rectangle covers exactly that row's.
        const int w = width();
        const int h = height();
        const QColor highlight = ToQColor(clBtnHighlight);
        const QColor shadow = ToQColor(clBtnShadow);
        painter.fillRect(0, 0, w - 1, 1, highlight);
        painter.fillRect(0, 0, 1, h - 1, highlight);
        painter.fillRect(w - 1, 0, 1, h, shadow);
        painter.fillRect(0, h - 1, w, 1, shadow);
        inside.adjust(1, 1, -1, -1);
    }

    if (!caption.isEmpty()) {
        painter.setFont(font());
        painter.setPen(ToQColor(captionColor));
        painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }

    // Inside the bevel, one pixel clear of it.
    if (hasFocus())
        DrawFocusRect(painter, inside.adjusted(1, 1, -1, -1));
}

#include "toolkit/Panel.h"

#include "toolkit/SystemLook.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::SetColor(TColor value)
{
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

void TPanel::SetOnClick(std::function<void()> handler)
{
    onClick = std::move(handler);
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
        const int right = width() - 1;
        const int bottom = height() - 1;
        painter.setPen(ToQColor(clBtnHighlight));
        painter.drawLine(0, 0, right - 1, 0);
        painter.drawLine(0, 0, 0, bottom - 1);
        painter.setPen(ToQColor(clBtnShadow));
        painter.drawLine(right, 0, right, bottom);
        painter.drawLine(0, bottom, right, bottom);
        inside.adjust(1, 1, -1, -1);
    }

    if (!caption.isEmpty()) {
        painter.setFont(font());
        painter.setPen(ToQColor(captionColor));
        painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed = false;
    if (click && onClick)
        onClick();
    QWidget::mouseReleaseEvent(event);
}

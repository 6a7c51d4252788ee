#include "toolkit/Panel.h"

#include "toolkit/SystemLook.h"

#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    SetColor(color);
    CountDoubleClicksPerWindow();
}

void TPanel::SetColor(TColor value)
{
    color = value;
    // Children that draw an opaque background (the labels of the reading
    // panel) take the panel's colour from the palette.
    SetControlColor(this, QPalette::Window, color);
    update();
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
    clicks.Press(event, false);
    QWidget::mousePressEvent(event);
}

void TPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    clicks.Press(event, true);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (clicks.Release(this, event) && onClick)
        onClick();
    QWidget::mouseReleaseEvent(event);
}

void TPanel::hideEvent(QHideEvent* event)
{
    clicks.Forget();
    QWidget::hideEvent(event);
}

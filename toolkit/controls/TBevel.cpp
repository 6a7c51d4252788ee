/*
 * Paints the line as two one-pixel-high fills that follow the control's current width and ignore
 * its height.
 */
#include "toolkit/controls/TBevel.h"

#include "toolkit/look/SystemLook.h"

#include <QPainter>

TBevel::TBevel(QWidget* parent, const QString& name) : TControl(parent, name) {}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), 1, ToQColor(clBtnShadow));
    painter.fillRect(0, 1, width(), 1, ToQColor(clBtnHighlight));
}

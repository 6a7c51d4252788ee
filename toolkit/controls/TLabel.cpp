/*
 * Stores a caption, fits the widget to it and paints it; measuring and painting both read font(),
 * so they must see the same one.
 */
#include "toolkit/controls/TLabel.h"

#include <QPainter>

TLabel::TLabel(QWidget* parent, const QString& name) : TControl(parent, name)
{
    setAutoFillBackground(true);
    AdjustSize();
}

void TLabel::SetCaption(const QString& text)
{
    // The reading writes every slot it computes, most of them unchanged.
    if (text == caption)
        return;
    caption = text;
    // Measures the stored caption, so it must follow the assignment.
    AdjustSize();
    // A new text of equal width leaves the size unchanged, and resize alone would then repaint
    // nothing.
    update();
}

void TLabel::AdjustSize()
{
    const QFontMetrics metrics(font());
    const QString measured = caption.isEmpty() ? QStringLiteral(" ") : caption;
    resize(metrics.horizontalAdvance(measured), metrics.height());
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}

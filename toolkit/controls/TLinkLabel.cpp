#include "toolkit/controls/TLinkLabel.h"

#include <QMouseEvent>

TLinkLabel::TLinkLabel(QWidget* parent, const QString& name) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CountDoubleClicksPerWindow();
}

void TLinkLabel::SetCaption(const QString& text)
{
    setText(text);
    // Size to the text: the width of the text in the label's font, the height
    // of one line.
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text), metrics.height());
}

void TLinkLabel::SetOnClick(std::function<void()> handler)
{
    onClick = std::move(handler);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event)
{
    clicks.Press(event, false);
    QLabel::mousePressEvent(event);
}

// A double-click opens the address once: its first press and release have
// clicked already, and the second press starts no click.
void TLinkLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    clicks.Press(event, true);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (clicks.Release(this, event) && onClick)
        onClick();
    QLabel::mouseReleaseEvent(event);
}

void TLinkLabel::hideEvent(QHideEvent* event)
{
    clicks.Forget();
    QLabel::hideEvent(event);
}

#include "toolkit/controls/TLinkLabel.h"

TLinkLabel::TLinkLabel(QWidget* parent, const QString& name) : TClickable<QLabel>(parent)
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
}

void TLinkLabel::SetCaption(const QString& text)
{
    setText(text);
    // Size to the text: the width of the text in the label's font, the height
    // of one line.
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text), metrics.height());
}

// A label that opens an address when clicked: the author's web page or a new
// mail message. It shows its text on an opaque background, sizes itself to the
// text from a fixed top-left corner, shows the pointing hand, and has no
// underline, no hover change and no keyboard access. It is a QLabel, so that
// screen readers read it as Qt describes its labels.
#pragma once

#include "toolkit/input/TClickable.h"

#include <QLabel>

class TLinkLabel : public TClickable<QLabel>
{
    Q_OBJECT

public:
    TLinkLabel(QWidget* parent, const QString& name);

    // The text shown; the label grows or shrinks to it.
    void SetCaption(const QString& text);
};

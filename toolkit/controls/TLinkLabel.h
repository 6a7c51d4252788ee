// A label that opens an address when clicked: the author's web page or a new
// mail message. It shows its text on an opaque background, sizes itself to the
// text from a fixed top-left corner, shows the pointing hand, and has no
// underline, no hover change and no keyboard access.
#pragma once

#include "toolkit/input/TClickTracker.h"

#include <QLabel>

#include <functional>

class TLinkLabel : public QLabel
{
    Q_OBJECT

public:
    TLinkLabel(QWidget* parent, const QString& name);

    // The text shown; the label grows or shrinks to it.
    void SetCaption(const QString& text);

    void SetOnClick(std::function<void()> handler);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TClickTracker clicks;
    std::function<void()> onClick;
};

#include "toolkit/accessibility/TAnnouncement.h"

#include "toolkit/accessibility/Accessibility.h"

TAnnouncement::TAnnouncement(QWidget* parent, const QString& name) : TControl(parent, name)
{
    setGeometry(0, 0, 0, 0);
    hide();
}

void TAnnouncement::Say(const QString& value)
{
    // Nobody to tell.
    if (!AssistiveTechnologyListens())
        return;
    text = value;
    // Out of view and into it again: a screen reader reads a notification
    // when it shows.
    hide();
    show();
}

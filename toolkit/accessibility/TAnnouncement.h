// Tells a screen reader something without moving the keyboard focus, such
// as the new reading line after a colour was chosen from the keyboard.
//
// Qt 6.4 has no announcement event, and Orca 43 speaks changes only of the
// focused object; even those it does not speak when they come from Qt,
// whose name and description changes reach it without their text. What
// Orca does speak, wherever the focus is, is a notification that comes into
// view: "notification" and its name. So the text becomes the name of a
// notification that is shown anew for each announcement, a control of no
// size that draws nothing.
#pragma once

#include "toolkit/controls/TControl.h"

#include <QString>

class TAnnouncement : public TControl
{
    Q_OBJECT

public:
    TAnnouncement(QWidget* parent, const QString& name);

    // Said only while assistive technology listens.
    void Say(const QString& text);

    QAccessible::Role AccessibleRole() const override { return QAccessible::Notification; }
    QString AccessibleCaption() const override { return text; }

private:
    QString text;
};

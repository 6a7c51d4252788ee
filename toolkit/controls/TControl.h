// The base of the controls that draw themselves: panels, labels, pictures,
// bevels and the windowless controls. A control carries its form name as
// its object name, never takes the keyboard focus, turns mouse presses into
// clicks (TClickable), and says what it is to assistive technology: the one
// accessibility adapter (Accessibility.h) asks it for its role and caption,
// and presses a push button by calling Click.
#pragma once

#include "toolkit/input/TClickable.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

class TControl : public TClickable<QWidget>
{
    Q_OBJECT

public:
    TControl(QWidget* parent, const QString& name);

    // What assistive technology takes the control for (QAccessible::Client, a
    // plain area, unless the control says otherwise), and its name when the
    // form gave it no accessible name.
    virtual QAccessible::Role AccessibleRole() const { return QAccessible::Client; }
    virtual QString AccessibleCaption() const { return {}; }
};

// A group of controls that belong together, such as the selectors of one
// band: it draws nothing, and assistive technology reads it as a group named
// by its caption, the controls on it as its members.
#pragma once

#include "toolkit/controls/TControl.h"

#include <QString>

class TGroup : public TControl
{
    Q_OBJECT

public:
    TGroup(QWidget* parent, const QString& name, const QString& caption);

    QAccessible::Role AccessibleRole() const override { return QAccessible::Grouping; }
    QString AccessibleCaption() const override { return caption; }

private:
    QString caption;
};

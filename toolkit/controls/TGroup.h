// A group of controls that belong together, such as the selectors of one
// band. It is a name for them and no more: it draws nothing, lets the mouse
// through, and the controls stay on the control they stand on, where they
// are laid out. To assistive technology it is a group named by its caption,
// with its members as its children.
#pragma once

#include "toolkit/controls/TControl.h"

#include <QList>
#include <QString>

class TGroup : public TControl
{
    Q_OBJECT

public:
    // Covering its members, on the control they stand on.
    TGroup(QWidget* parent, const QString& name, const QString& caption);

    // Members in the order they are added.
    void AddMember(TControl* member);
    QList<TControl*> Members() const;

    QAccessible::Role AccessibleRole() const override { return QAccessible::Grouping; }
    QString AccessibleCaption() const override { return caption; }

private:
    QString caption;
    QList<QPointer<TControl>> members;
};

/*
 * Links group and members both ways through guarded pointers, so either side may be destroyed
 * first.
 */
#include "toolkit/controls/TGroup.h"

TGroup::TGroup(QWidget* parent, const QString& name, const QString& caption)
    : TControl(parent, name), caption(caption)
{
    // Clicks and the pointer's hints belong to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TGroup::AddMember(TControl* member)
{
    member->group = this;
    members.append(member);
}

QList<TControl*> TGroup::Members() const
{
    QList<TControl*> alive;
    // A destroyed member leaves a null entry in the list, which is skipped here.
    for (const QPointer<TControl>& member : members) {
        if (member)
            alive.append(member.data());
    }
    return alive;
}

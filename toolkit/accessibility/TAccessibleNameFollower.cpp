/*
 * Hands the control its text source, then folds repeated change notices into one queued update,
 * guarded by a flag.
 */
#include "toolkit/accessibility/TAccessibleNameFollower.h"

#include "toolkit/accessibility/Accessibility.h"
#include "toolkit/controls/TControl.h"

#include <utility>

TAccessibleNameFollower::TAccessibleNameFollower(TControl* control, std::function<QString()> text)
    : QObject(control), control(control)
{
    control->SetAccessibleNameSource(std::move(text));
    AccessibleNameMayHaveChanged(control);
}

void TAccessibleNameFollower::Changed()
{
    if (pending || !AssistiveTechnologyListens())
        return;
    pending = true;
    QMetaObject::invokeMethod(this, &TAccessibleNameFollower::Follow, Qt::QueuedConnection);
}

void TAccessibleNameFollower::Follow()
{
    // Cleared first, so a Changed() that arrives during the announcement queues another pass.
    pending = false;
    AccessibleNameMayHaveChanged(control);
}

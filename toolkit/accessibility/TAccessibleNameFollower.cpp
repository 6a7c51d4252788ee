#include "toolkit/accessibility/TAccessibleNameFollower.h"

#include "toolkit/accessibility/Accessibility.h"

#include <QWidget>

#include <utility>

TAccessibleNameFollower::TAccessibleNameFollower(QWidget* control, std::function<QString()> text)
    : QObject(control), control(control), text(std::move(text))
{
    SetAccessibleName(control, this->text());
}

void TAccessibleNameFollower::Changed()
{
    if (pending)
        return;
    pending = true;
    QMetaObject::invokeMethod(this, &TAccessibleNameFollower::Follow, Qt::QueuedConnection);
}

void TAccessibleNameFollower::Follow()
{
    pending = false;
    SetAccessibleName(control, text());
}

#include "toolkit/controls/TReadOnlyText.h"

#include "toolkit/look/SystemLook.h"

#include <QPainter>

TReadOnlyText::TReadOnlyText(QWidget* parent, const QString& name) : TControl(parent, name)
{
    SetTabStop(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TReadOnlyText::AddAccessibleStates(QAccessible::State& states) const
{
    states.readOnly = true;
}

void TReadOnlyText::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    DrawFocusRect(painter, rect());
}

#include "toolkit/controls/TControl.h"

TControl::TControl(QWidget* parent, const QString& name) : TClickable<QWidget>(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

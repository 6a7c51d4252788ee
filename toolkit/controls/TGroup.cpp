#include "toolkit/controls/TGroup.h"

TGroup::TGroup(QWidget* parent, const QString& name, const QString& caption)
    : TControl(parent, name), caption(caption)
{}

// An etched line along the top edge of its rectangle, as under a menu bar: a
// row in the button shadow with a row in the button highlight below it. The
// rest of the rectangle is left to whatever lies beneath.
#pragma once

#include "toolkit/controls/TControl.h"

#include <QString>

class TBevel : public TControl
{
    Q_OBJECT

public:
    TBevel(QWidget* parent, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
};

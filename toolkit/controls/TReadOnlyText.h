// A line of text that other controls draw (the reading line, written by its
// labels), made into one read-only text that the keyboard can reach: a tab
// stop laid over the line that draws nothing but its focus mark, lets the
// mouse through to what lies beneath, and reads to assistive technology as
// a read-only text whose name is the line (the form keeps the name up to
// date).
#pragma once

#include "toolkit/controls/TControl.h"

class TReadOnlyText : public TControl
{
    Q_OBJECT

public:
    TReadOnlyText(QWidget* parent, const QString& name);

    QAccessible::Role AccessibleRole() const override { return QAccessible::EditableText; }
    void AddAccessibleStates(QAccessible::State& states) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

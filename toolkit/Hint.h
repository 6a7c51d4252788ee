// Hints: the short help text of a control, shown in the main window's status
// bar (never as a tooltip). Qt's status tips are not inherited from a parent,
// so the hint lives on the widget and the status bar walks up the parents.
#pragma once

#include <QString>

class QWidget;

void SetHint(QWidget* control, const QString& hint);
QString HintOf(const QWidget* control); // the control's own hint, maybe empty

// The hint to show for a control: its own if not empty, else its nearest
// parent's that has one, else empty.
QString EffectiveHint(const QWidget* control);

// Hints: the short help text of a control or a menu item, shown in the main
// window's status bar (never as a tooltip). Qt's status tips are not
// inherited from a parent, and a main window would show them by its own
// rules, so the hint is a property of its own and the status bar walks up
// the parents.
#pragma once

#include <QString>

class QObject;
class QWidget;

// For a control (QWidget) or a menu item (QAction).
void SetHint(QObject* control, const QString& hint);
QString HintOf(const QObject* control); // its own hint, maybe empty; empty for null

// The hint to show for a control: its own if not empty, else its nearest
// parent's that has one, up to its window, else empty.
QString EffectiveHint(const QWidget* control);

// Counts the hints given so far: while it stays the same, a control's
// effective hint does too.
unsigned HintsGiven();

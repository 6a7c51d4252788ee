// Our own controls as assistive technology sees them (AT-SPI on Linux, UI
// Automation on Windows, both through Qt's accessibility interface).
//
// Qt describes its own widgets; ours draw themselves and would show up as
// nameless fillers. The factory installed here describes every TControl by
// what the control says of itself (TControl::AccessibleRole and
// AccessibleCaption):
//  - a panel with a click handler is a push button; its press action clicks
//    it just as the mouse does;
//  - any other panel, and a label, is static text;
//  - the picture control is a graphic;
//  - the flat button is a push button named by its caption while enabled;
//  - a checkable panel is a radio button, checked or not;
//  - a group (TGroup) is a group named by its caption, its members its
//    children in place of the control's they stand on;
//  - the read-only text laid over a drawn line reads as that line.
// A control's name is the accessible name the form gave it, else its caption.
// A panel that was given a name speaks for the labels and the picture on it:
// those drop out of the tree and only the panels on it remain its children.
// A control the form hid from assistive technology (TControl::SetExposed)
// drops out as well.
// Nothing here changes what is drawn or which control takes the focus.
#pragma once

#include <QString>

class QWidget;
class TControl;

// Once, before the first window; a second call does nothing.
void InstallAccessibility();

// Gives the control that accessible name. A new name is announced to
// assistive technology; the same name again is not.
void SetAccessibleName(QWidget* control, const QString& name);

// Whether assistive technology listens. While none does, nothing is
// announced and no name that follows a control is worked out: the names are
// read afresh from their sources when asked.
bool AssistiveTechnologyListens();

// Tells assistive technology, while it listens, that the name from a
// control's name source (TControl::SetAccessibleNameSource) may have
// changed; as with SetAccessibleName, the same name again is not announced.
void AccessibleNameMayHaveChanged(TControl* control);

// The base of the controls that draw themselves: panels, labels, pictures,
// bevels and the windowless controls. A control carries its form name as
// its object name, turns mouse presses into clicks (TClickable), and says
// what it is to assistive technology: the one accessibility adapter
// (Accessibility.h) asks it for its role, caption and states, and presses a
// push button by calling Click.
//
// A control takes the keyboard focus only when the form makes it a tab stop,
// and then only from the keyboard (Tab, Shift+Tab) or from the form, never
// from a click: a click leaves the focus where it is.
#pragma once

#include "toolkit/input/TClickable.h"

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class TGroup;

class TControl : public TClickable<QWidget>
{
    Q_OBJECT

public:
    TControl(QWidget* parent, const QString& name);

    // Whether Tab stops at the control. Of a group that the arrows move
    // through, the form makes one the stop at a time.
    void SetTabStop(bool stop);
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }

    // Called for a key pressed while the control has the focus, with no Ctrl,
    // Alt or Shift held: the key's Qt::Key code. True when the handler took
    // the key; otherwise it goes on to the parents as if unhandled here.
    void SetOnKeyDown(std::function<bool(int key)> handler);

    // What assistive technology takes the control for (QAccessible::Client, a
    // plain area, unless the control says otherwise), its name when the form
    // gave it no accessible name, and the states the control adds to those
    // of every widget (focus, visibility).
    virtual QAccessible::Role AccessibleRole() const { return QAccessible::Client; }
    virtual QString AccessibleCaption() const { return {}; }
    virtual void AddAccessibleStates(QAccessible::State& /*states*/) const {}

    // A name that follows what the control shows (a marker's colour, the
    // reading line), worked out each time assistive technology reads it, so
    // that nothing is worked out while none listens. It takes the place of
    // the accessible name the form gave.
    void SetAccessibleNameSource(std::function<QString()> source);
    bool HasAccessibleNameSource() const { return static_cast<bool>(nameSource); }
    // The name from the source, else the accessible name the form gave.
    QString CurrentAccessibleName() const;

    // Whether assistive technology sees the control at all: one it does not
    // see drops out of its parent's children, though it is still drawn.
    void SetExposed(bool exposed);
    bool Exposed() const { return exposed; }

    // The group the control is a member of (TGroup::AddMember), if any: to
    // assistive technology its parent, in place of the control it stands on.
    TGroup* Group() const;

    // Qt shows a control's children before the control itself is told it is
    // shown; this is true once it has been told, until it is hidden. A child
    // shown while it is false is shown along with the control.
    bool ShownWithChildren() const { return shownWithChildren; }

    // Shows the children made while the control was in view (Qt shows only
    // those that are there when the control is shown), telling assistive
    // technology once that the children changed.
    void ShowNewChildren();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class TGroup;

    std::function<bool(int)> onKeyDown;
    std::function<QString()> nameSource;
    bool exposed = true;
    bool shownWithChildren = false;
    QPointer<QWidget> group; // a TGroup
};

// Puts second right after first in the window's tab order, whether or not
// either is a tab stop at the moment: Qt's setTabOrder leaves out a control
// that is not, and in a group whose stop moves that is most of them.
void PutInTabOrder(QWidget* first, QWidget* second);

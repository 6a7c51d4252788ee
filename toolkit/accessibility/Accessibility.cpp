#include "toolkit/accessibility/Accessibility.h"

#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TGroup.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

// A press from assistive technology acts only where a mouse click could land:
// on a control that is on the screen and enabled, in a window that no modal
// dialog blocks.
bool MouseCouldClick(const QWidget* control)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return control->isVisible() && control->isEnabled() && (!modal || modal == control->window());
}

// One of our controls, described by what it says of itself: its role and,
// when the form gave it no accessible name, its caption. A push button's
// press action clicks it. A control that was given a name speaks for the
// labels and pictures on it: they drop out of the tree.
class TAccessibleControl : public QAccessibleWidget
{
public:
    explicit TAccessibleControl(TControl* control)
        : QAccessibleWidget(control, control->AccessibleRole())
    {}

    TControl* Control() const { return static_cast<TControl*>(object()); }

    // Asked each time: a panel becomes a button when it gets a click handler,
    // the flat button stops being one while it is not enabled.
    QAccessible::Role role() const override { return Control()->AccessibleRole(); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && Control()->HasAccessibleNameSource())
            return Control()->CurrentAccessibleName();
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Control()->AccessibleCaption();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State states = QAccessibleWidget::state();
        Control()->AddAccessibleStates(states);
        return states;
    }

    QStringList actionNames() const override
    {
        if (IsButton())
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction() || !IsButton()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (MouseCouldClick(widget()))
            Control()->Click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // A member of a group is the group's child, not that of the control it
    // stands on.
    QAccessibleInterface* parent() const override
    {
        if (TGroup* group = Control()->Group())
            return QAccessible::queryAccessibleInterface(group);
        return QAccessibleWidget::parent();
    }

    int childCount() const override { return static_cast<int>(Parts().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> parts = Parts();
        if (index < 0 || index >= parts.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(parts[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(Parts().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // A push button or a radio button: pressed as a click.
    bool IsButton() const
    {
        const QAccessible::Role role = Control()->AccessibleRole();
        return role == QAccessible::PushButton || role == QAccessible::RadioButton;
    }

    // The child widgets that stand for themselves, in creation order; a
    // group's members.
    QList<QWidget*> Parts() const
    {
        QList<QWidget*> parts;
        if (const auto* group = qobject_cast<const TGroup*>(Control())) {
            for (TControl* member : group->Members()) {
                if (!member->isHidden() && member->Exposed())
                    parts.append(member);
            }
            return parts;
        }
        const bool speaksForItsParts =
            !widget()->accessibleName().isEmpty() || Control()->HasAccessibleNameSource();
        for (QObject* child : widget()->children()) {
            auto* part = qobject_cast<QWidget*>(child);
            if (!part || part->isWindow() || part->isHidden())
                continue;
            if (const auto* control = qobject_cast<TControl*>(part);
                control && (!control->Exposed() || control->Group()))
                continue;
            if (speaksForItsParts && (qobject_cast<TLabel*>(part) || qobject_cast<TImage*>(part)))
                continue;
            parts.append(part);
        }
        return parts;
    }
};

// Showing or hiding a tab sheet shows or hides each control on it, and Qt
// tells assistive technology of every one: some sixty events for a grid,
// which a screen reader works through one by one before it gets to the tab
// that came to the front (Orca 43 took 6 to 10 ms an event on a busy
// machine). That a control came or went with the control it stands on goes
// without saying; only the outermost one is told. Everything else passes.
bool ShownOrHiddenWithItsParent(const QAccessibleEvent* event)
{
    const auto* control = qobject_cast<const QWidget*>(event->object());
    const QWidget* parent = control ? control->parentWidget() : nullptr;
    if (!parent || control->isWindow())
        return false;
    switch (event->type()) {
    case QAccessible::ObjectHide:
        return !parent->isVisible();
    case QAccessible::ObjectShow: {
        // Qt shows the children first; their parent is told after them.
        const auto* ours = qobject_cast<const TControl*>(parent);
        return ours && !ours->ShownWithChildren();
    }
    default:
        return false;
    }
}

void PassOnEvent(QAccessibleEvent* event)
{
    if (ShownOrHiddenWithItsParent(event))
        return;
    // Qt's own handling is what runs without a handler installed.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

QAccessibleInterface* OurControls(const QString& className, QObject* object)
{
    if (className == QLatin1String("TControl"))
        return new TAccessibleControl(static_cast<TControl*>(object));
    return nullptr;
}

// A screen reader learns which window is active and where the keyboard is
// from the events that tell of their changes. Qt connects to the
// accessibility bus in the background, and the window may be on the screen,
// active and with the keyboard on a control before it has: the screen
// reader then meets a window it was never told of, and stays silent until
// the keyboard moves. So once a listener is there, both are told again.
class TTellWhereWeAre : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        // On the next turn of the event loop: Qt tells its observers before
        // it has set up what passes the events on.
        QMetaObject::invokeMethod(qApp, [] { TellWhereWeAre(); }, Qt::QueuedConnection);
    }

private:
    static void TellWhereWeAre()
    {
        if (QWidget* window = QApplication::activeWindow()) {
            QAccessible::State activated;
            activated.active = true;
            QAccessibleStateChangeEvent event(window, activated);
            QAccessible::updateAccessibility(&event);
        }
        if (QWidget* focus = QApplication::focusWidget()) {
            QAccessibleEvent event(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
};

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(OurControls);
    QAccessible::installUpdateHandler(PassOnEvent);
    static TTellWhereWeAre tellWhereWeAre;
    QAccessible::installActivationObserver(&tellWhereWeAre);
}

void SetAccessibleName(QWidget* control, const QString& name)
{
    // QWidget announces every write, even one that changes nothing.
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

bool AssistiveTechnologyListens()
{
    return QAccessible::isActive();
}

void AccessibleNameMayHaveChanged(TControl* control)
{
    if (AssistiveTechnologyListens())
        SetAccessibleName(control, control->CurrentAccessibleName());
}

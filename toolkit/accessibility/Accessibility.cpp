#include "toolkit/accessibility/Accessibility.h"

#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TPanel.h"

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

class TAccessiblePanel : public QAccessibleWidget
{
public:
    explicit TAccessiblePanel(TPanel* panel) : QAccessibleWidget(panel) {}

    TPanel* Panel() const { return static_cast<TPanel*>(object()); }

    QAccessible::Role role() const override
    {
        return Panel()->Clickable() ? QAccessible::PushButton : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? Panel()->Caption() : name;
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        if (Panel()->Clickable())
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction() || !Panel()->Clickable()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (MouseCouldClick(widget()))
            Panel()->Click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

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
    // The child widgets that stand for themselves, in creation order.
    QList<QWidget*> Parts() const
    {
        const bool speaksForItsParts = !widget()->accessibleName().isEmpty();
        QList<QWidget*> parts;
        for (QObject* child : widget()->children()) {
            auto* part = qobject_cast<QWidget*>(child);
            if (!part || part->isWindow() || part->isHidden())
                continue;
            if (speaksForItsParts && (qobject_cast<TLabel*>(part) || qobject_cast<TImage*>(part)))
                continue;
            parts.append(part);
        }
        return parts;
    }
};

// A windowless control of ours; what it is called and whether it is a button
// is the control's own to say.
class TAccessibleGraphicControl : public QAccessibleWidget
{
public:
    explicit TAccessibleGraphicControl(TGraphicControl* control) : QAccessibleWidget(control) {}

    TGraphicControl* Control() const { return static_cast<TGraphicControl*>(object()); }

    QAccessible::Role role() const override
    {
        return Control()->Pressable() ? QAccessible::PushButton : QAccessible::Client;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Control()->AccessibleCaption();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        if (Control()->Pressable())
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction() || !Control()->Pressable()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (MouseCouldClick(widget()))
            Control()->Press();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

class TAccessibleLabel : public QAccessibleWidget
{
public:
    explicit TAccessibleLabel(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<TLabel*>(object())->Caption();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* OurControls(const QString& className, QObject* object)
{
    if (className == QLatin1String("TPanel"))
        return new TAccessiblePanel(static_cast<TPanel*>(object));
    if (className == QLatin1String("TLabel"))
        return new TAccessibleLabel(static_cast<TLabel*>(object));
    if (className == QLatin1String("TGraphicControl"))
        return new TAccessibleGraphicControl(static_cast<TGraphicControl*>(object));
    if (className == QLatin1String("TImage"))
        return new QAccessibleWidget(static_cast<TImage*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(OurControls);
}

void SetAccessibleName(QWidget* control, const QString& name)
{
    // QWidget announces every write, even one that changes nothing.
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

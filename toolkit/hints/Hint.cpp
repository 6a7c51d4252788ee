/*
 * Keeps each object's hint in a dynamic property and finds a widget's effective hint by climbing
 * its parents.
 */
#include "toolkit/hints/Hint.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr char HintProperty[] = "odpornikHint";

unsigned hintsGiven = 0;

} // namespace

void SetHint(QObject* control, const QString& hint)
{
    control->setProperty(HintProperty, hint);
    // Rises even when the text is unchanged; THintRouter looks its cached hint up again once the
    // count differs.
    ++hintsGiven;
}

unsigned HintsGiven()
{
    return hintsGiven;
}

QString HintOf(const QObject* control)
{
    return control ? control->property(HintProperty).toString() : QString();
}

QString EffectiveHint(const QWidget* control)
{
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        QString hint = HintOf(widget);
        if (!hint.isEmpty())
            return hint;
        if (widget->isWindow())
            break;
    }
    return {};
}

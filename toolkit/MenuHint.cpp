/*
 * Stores each hint on its action as a dynamic property.
 */
#include "toolkit/MenuHint.h"

#include <QAction>
#include <QVariant>

namespace {

constexpr char HintProperty[] = "odpornikHint";

} // namespace

void SetActionHint(QAction* item, const QString& hint)
{
    item->setProperty(HintProperty, hint);
}

QString ActionHint(const QAction* item)
{
    // A null item, or one without a hint, gives an empty string.
    return item ? item->property(HintProperty).toString() : QString();
}

// The hint of a menu item, shown in the status bar while the item is
// highlighted. QAction's own status tip is not used: Qt would show it in a
// main window's status bar by its own rules, beside ours.
#pragma once

#include <QString>

class QAction;

void SetActionHint(QAction* item, const QString& hint);
QString ActionHint(const QAction* item);

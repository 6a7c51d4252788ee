// A form's menu made from a table: one row per item, in menu order, each
// naming the submenu it is in. An item either opens a submenu of its own or
// runs its handler when chosen, also an item on the menu bar itself, with no
// menu in between. Every item carries its hint (Hint.h), and each level of
// the menu gets its access keys (MenuKeys.h).
#pragma once

#include <QList>

#include <functional>
#include <span>

class QAction;
class QMenuBar;
class QObject;

struct TMenuRow
{
    const char* parent;  // the name of the submenu the item is in; null: on the menu bar
    const char* name;    // the item's object name, and its submenu's
    const char* caption; // without access-key marks; Czech, marked for translation
    const char* hint;
    std::function<void()> click; // empty: the item opens a submenu
};

// Makes the rows' items on the menu bar, in row order; a submenu's row comes
// before the rows in it. The items that run a handler belong to the form.
// Captions and hints are shown in the program's language, translated in
// the given context. Gives the items, one per row.
QList<QAction*> MakeMenus(QMenuBar* bar, QObject* form, std::span<const TMenuRow> rows,
                          const char* textContext);

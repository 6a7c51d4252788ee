/*
 * Builds the menus in one pass over the rows, finding each parent by name among the submenus made
 * so far, and assigns access keys only afterwards, when each level holds all its items.
 */
#include "toolkit/controls/MenuTable.h"

#include "toolkit/hints/Hint.h"
#include "toolkit/input/MenuKeys.h"
#include "toolkit/language/Language.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QList<QAction*> MakeMenus(QMenuBar* bar, QObject* form, std::span<const TMenuRow> rows,
                          const char* textContext)
{
    QList<QMenu*> menus;
    const auto menuNamed = [&menus](const char* name) -> QWidget* {
        for (QMenu* menu : menus) {
            if (menu->objectName() == QLatin1String(name))
                return menu;
        }
        return nullptr;
    };
    QList<QAction*> items;
    for (const TMenuRow& row : rows) {
        // The parent submenu must already be in the list: an unknown name gives null, and parent
        // is used unchecked below.
        QWidget* parent = row.parent ? menuNamed(row.parent) : bar;
        QAction* item = nullptr;
        if (!row.click) {
            auto* menu = new QMenu(Tr(textContext, row.caption), parent);
            menu->setObjectName(QString::fromLatin1(row.name));
            menus.append(menu);
            // A submenu is represented by its own action, so the naming, hint and insertion below
            // serve both kinds of row.
            item = menu->menuAction();
        } else {
            item = new QAction(Tr(textContext, row.caption), form);
            QObject::connect(item, &QAction::triggered, form, row.click);
        }
        item->setObjectName(QString::fromLatin1(row.name));
        SetHint(item, Tr(textContext, row.hint));
        parent->addAction(item);
        items.append(item);
    }

    AssignAccessKeys(bar->actions());
    for (const QMenu* menu : menus)
        AssignAccessKeys(menu->actions());
    return items;
}

// Access keys of a menu, assigned level by level: the items are taken in menu
// order, and each gets the first character of its caption whose upper-case
// form is a digit 0 to 9 or a letter A to Z not yet taken on that level.
// Letters with diacritics never become keys. An item with no such character
// gets no key.
#pragma once

#include <QList>
#include <QStringList>

class QAction;

// The captions of one level with their keys marked by '&' (a literal '&' in
// a caption is doubled, so it shows as itself).
QStringList WithAccessKeys(const QStringList& captions);

// Marks the keys of one level of actions whose texts are the bare captions.
void AssignAccessKeys(const QList<QAction*>& level);

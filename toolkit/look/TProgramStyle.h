// The style the program draws with: Qt's Fusion, which draws the same on every
// desktop, with two mends: one for windows that are made anew each time they
// show, one for start-up.
//
// Fusion draws scroll-bar arrows once and keeps the pixmaps in QPixmapCache,
// under keys that hold the palette's identity (QPalette::cacheKey) rather than
// its colours. A widget that sets its own palette always gets a palette of a
// new identity, so each new dialog put its four arrows in the cache again:
// some 5 kB of memory a showing of the About box, until the cache counted its
// 10 MiB full after 2,560 showings (it counts a pixmap as 1 kB at least), and
// from then on it kept evicting and inserting. The style hands Fusion one
// palette for each set of colours instead, so a dialog like the last one
// finds the last one's pixmaps.
//
// A menu bar asks for the arrow of its button for the items that do not fit
// as soon as it is made, and loading that icon brings in Qt's image plugins
// before the window can show. The program's menu bar always fits, so the
// button never shows: the style has no icon for it.
#pragma once

#include <QPalette>
#include <QProxyStyle>

#include <vector>

class TProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    TProgramStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // The first palette seen with these colours, in the current colour group
    // of the one given.
    QPalette Shared(const QPalette& palette) const;

    mutable std::vector<QPalette> palettes;
};

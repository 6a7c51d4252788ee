// How menus look and behave where Fusion differs from the classic menus the
// program's users know:
// - a menu-bar item highlighted from the keyboard (after Alt, or after
//   Escape out of its menu) is drawn highlighted; Fusion draws a bar item
//   only while its menu is open, so the keyboard mode would be invisible;
// - a disabled menu item can be highlighted, by the keyboard and by the
//   pointer, so that its hint shows; it is drawn highlighted with its grey
//   text, and choosing it still does nothing.
#pragma once

#include <QProxyStyle>

class TMenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit TMenuStyle(QStyle* base);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

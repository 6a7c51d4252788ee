#include "toolkit/look/ProgramLook.h"

#include "toolkit/look/SystemLook.h"
#include "toolkit/look/TMenuStyle.h"
#include "toolkit/look/TProgramStyle.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <array>

namespace {

// Every colour of Qt's palette, in the active, inactive and disabled states:
// the light colours the program is drawn in, whatever the desktop. Fusion's
// own standard colours follow the platform theme (dark under GTK's
// Adwaita-dark), and a colour the program leaves unset comes from the theme
// as well: the drop-down menus turned dark grey with black text. These are
// the colours Fusion gives on a light desktop; the window's face and the
// texts follow the system colours below.
struct TPaletteRow
{
    QPalette::ColorRole role;
    QRgb active, inactive, disabled;
};
constexpr std::array<TPaletteRow, 20> PaletteRows{{
    {QPalette::WindowText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xfff0f0f0, 0xfff0f0f0, 0xfff0f0f0},
    {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xfff0f0f0, 0xfff0f0f0, 0xfff0f0f0},
    {QPalette::Shadow, 0xff767676, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
}};
static_assert(PaletteRows.size() == QPalette::NColorRoles - 1, "every role but NoRole");

QPalette ProgramPalette()
{
    QPalette palette;
    for (const TPaletteRow& row : PaletteRows) {
        palette.setColor(QPalette::Active, row.role, QColor::fromRgba(row.active));
        palette.setColor(QPalette::Inactive, row.role, QColor::fromRgba(row.inactive));
        palette.setColor(QPalette::Disabled, row.role, QColor::fromRgba(row.disabled));
    }
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        palette.setColor(role, ToQColor(clBtnFace));
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, ToQColor(clWindowText));
        palette.setColor(QPalette::Inactive, role, ToQColor(clWindowText));
    }
    return palette;
}

} // namespace

void UseProgramLook()
{
    // The layouts are fixed to the pixel. The default style differs from one
    // desktop to the next (and some draw frames and margins of their own), so
    // the program always uses Qt's Fusion style, which draws the same
    // everywhere and leaves labels and panels without frames. Its menus are
    // mended to work as the classic ones do.
    QApplication::setStyle(new TMenuStyle(new TProgramStyle));

    QApplication::setPalette(ProgramPalette());
    // Set for the whole program, the font also drops the fonts a platform
    // theme gives menus and the like (a KDE desktop's menu font).
    QApplication::setFont(FormFont());
}

#include "toolkit/look/ProgramLook.h"

#include "toolkit/look/SystemLook.h"
#include "toolkit/look/TMenuStyle.h"
#include "toolkit/look/TProgramStyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

void UseProgramLook()
{
    // The layouts are fixed to the pixel. The default style differs from one
    // desktop to the next (and some draw frames and margins of their own), so
    // the program always uses Qt's Fusion style, which draws the same
    // everywhere and leaves labels and panels without frames. Its menus are
    // mended to work as the classic ones do.
    QApplication::setStyle(new TMenuStyle(new TProgramStyle));

    QPalette palette = QApplication::style()->standardPalette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        palette.setColor(role, ToQColor(clBtnFace));
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, ToQColor(clWindowText));
        palette.setColor(QPalette::Inactive, role, ToQColor(clWindowText));
    }
    QApplication::setPalette(palette);
    QApplication::setFont(FormFont());
}

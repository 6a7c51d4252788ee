#include "toolkit/ProgramLook.h"

#include "toolkit/MenuStyle.h"
#include "toolkit/SystemLook.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Fusion, less one icon: a menu bar asks for the arrow of its button for the
// items that do not fit as soon as it is made, and loading that icon brings
// in Qt's image plugins before the window can show. The program's menu bar
// always fits, so the button never shows.
class TProgramStyle : public QProxyStyle
{
public:
    TProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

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

#include "toolkit/look/TProgramStyle.h"

#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// Sets of colours a style draws with are few in this program. Should there be
// more, the rest are passed on as they come, which only costs cache space.
constexpr std::size_t MaxSharedPalettes = 32;

} // namespace

TProgramStyle::TProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(QStringLiteral("ProgramStyle"));
}

void TProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const
{
    // Scroll bars are the only controls that the dialogs draw through the
    // style's pixmap cache.
    if (control == CC_ScrollBar) {
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            QStyleOptionSlider shared(*slider);
            shared.palette = Shared(slider->palette);
            QProxyStyle::drawComplexControl(control, &shared, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QIcon TProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}

QPalette TProgramStyle::Shared(const QPalette& palette) const
{
    auto found = std::find(palettes.begin(), palettes.end(), palette);
    if (found == palettes.end()) {
        if (palettes.size() == MaxSharedPalettes)
            return palette;
        found = palettes.insert(palettes.end(), palette);
    }
    QPalette shared = *found;
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}

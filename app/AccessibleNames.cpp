#include "app/AccessibleNames.h"

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The band as its column header and hint name it.
QString BandName(int band)
{
    return QString::fromStdString(SelectorHint(band)).trimmed();
}

} // namespace

QString SelectorAccessibleName(const TSelector& selector)
{
    return FromUtf8(BandColorName(selector.color)) + QStringLiteral(", ") + BandName(selector.band);
}

QString MarkerAccessibleName(int band, TColor color)
{
    // A marker holds a colour value, not a band colour: find whose it is.
    for (int index = 0; index < BandColorCount; ++index) {
        const auto bandColor = static_cast<TBandColor>(index);
        if (color != clBandEmpty && BandColorValue(bandColor) == color)
            return BandName(band) + QStringLiteral(": ") + FromUtf8(BandColorName(bandColor));
    }
    return BandName(band) + QStringLiteral(": prázdný");
}

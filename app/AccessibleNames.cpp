#include "app/AccessibleNames.h"

#include "toolkit/controls/Utf8.h"

namespace {

// The band as its column header names it.
QString BandName(int band)
{
    return QString::fromStdString(HeaderCaption(band));
}

} // namespace

QString MarkerAccessibleName(int band, std::optional<TBandColor> color)
{
    return BandName(band) + QStringLiteral(": ") +
           (color ? FromUtf8(BandColorName(*color)) : QStringLiteral("prázdný"));
}

/*
 * Builds a band marker's accessible name from the band's column caption, a colon and either the
 * colour's name or the word for empty, worded in the program's language.
 */
#include "app/AccessibleNames.h"

#include "toolkit/controls/Utf8.h"
#include "toolkit/language/Language.h"

namespace {

// The band as its column header names it.
QString BandName(int band)
{
    return FromUtf8(HeaderCaption(band, ProgramWording()));
}

} // namespace

QString MarkerAccessibleName(int band, std::optional<TBandColor> color)
{
    return BandName(band) + QStringLiteral(": ") +
           (color ? FromUtf8(BandColorName(*color, ProgramWording()))
                  : Tr("AccessibleNames", "prázdný"));
}

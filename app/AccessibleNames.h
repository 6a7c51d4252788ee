// What the main window's own controls are called for assistive technology,
// where their captions do not say it: a band marker by its band and the
// colour it shows. (A selector is named by its caption, the colour, in the
// group of its band.)
#pragma once

#include "app/GridLayout.h"
#include "reading/Reading.h"

#include <QString>

#include <optional>

// "1.proužek: Žlutá", or "1.proužek: prázdný" for a marker that shows no
// colour.
QString MarkerAccessibleName(int band, std::optional<TBandColor> color);

// What the main window's own controls are called for assistive technology:
// a selector by its colour and band, a band marker by its band and the
// colour it shows.
#pragma once

#include "app/GridLayout.h"
#include "reading/Reading.h"

#include <QString>

#include <optional>

// "Žlutá, 1.proužek": the selector's caption and its column's band.
QString SelectorAccessibleName(const TSelector& selector);

// "1.proužek: Žlutá", or "1.proužek: prázdný" for a marker that shows no
// colour.
QString MarkerAccessibleName(int band, std::optional<TBandColor> color);

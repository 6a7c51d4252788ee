// The two operations that write a reading: a colour chosen for a band, and the
// reset that goes with a change of band count.
#pragma once

#include "reading/BandColors.h"
#include "reading/TReading.h"

// Writes the colour's texts into the band's slots, then paints the band's
// marker. A combination that no selector offers leaves the reading unchanged.
void SelectBandColor(TReading& reading, int bandCount, int band, TBandColor color);

// Blanks every slot (the tolerance of three bands excepted) and every marker.
// A band count outside 3..6 leaves the reading unchanged.
void ResetReading(TReading& reading, int bandCount);

// Reading a drawn pixel back as a colour value of the program.
#pragma once

#include "reading/Colors.h"

#include <QRgb>

// The opaque colour of a pixel, alpha ignored, as 0x00BBGGRR.
inline TColor ToTColor(QRgb rgb)
{
    return static_cast<TColor>(qRed(rgb)) | static_cast<TColor>(qGreen(rgb)) << 8 |
           static_cast<TColor>(qBlue(rgb)) << 16;
}

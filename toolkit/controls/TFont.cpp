/*
 * Keeps a font as plain values and builds a QFont only on request. Setters store first and then
 * notify, even for an unchanged value; Assign leaves the handler alone and notifies once.
 */
#include "toolkit/controls/TFont.h"

#include "toolkit/look/SystemLook.h"

#include <cstdlib>

TFont::TFont() : name(QString::fromLatin1(FormFontFamily)), height(11), color(clWindowText) {}

void TFont::SetName(const QString& value)
{
    name = value;
    Changed();
}

void TFont::SetHeight(int pixels)
{
    height = std::abs(pixels);
    Changed();
}

// Adding 36, half the divisor, rounds to nearest: 8 points give 804 / 72 = 11 pixels.
void TFont::SetSize(int points)
{
    // Rounded like the classic MulDiv(points, 96, 72).
    height = (std::abs(points) * 96 + 36) / 72;
    Changed();
}

void TFont::SetBold(bool value)
{
    bold = value;
    Changed();
}

void TFont::SetColor(TColor value)
{
    color = value;
    Changed();
}

void TFont::Assign(const TFont& source)
{
    name = source.name;
    height = source.height;
    bold = source.bold;
    color = source.color;
    Changed();
}

QFont TFont::ToQFont() const
{
    return MakeFont(name, height, bold);
}

void TFont::Changed()
{
    if (onChange)
        onChange();
}

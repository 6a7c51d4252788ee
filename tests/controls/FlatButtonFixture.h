// The button the flat-button tests work with, and how they tell its looks
// apart on the screen.
#pragma once

#include "../toolkit/TestSupport.h"

#include "controls/TFlatButton.h"

#include <QString>

constexpr TColor BevelLight = 0xEDF4F8;
constexpr TColor BevelDark = 0x4F4F4F;

// A button as the dialogs set one up, with faces that differ in each look
// and a caption colour for the hover look that differs from the font's.
// Arial at 12 pixels makes "OK" 17 x 14 pixels with Liberation Sans.
inline TFlatButton* MakeFixtureButton(QWidget* host)
{
    auto* button = new TFlatButton(host);
    button->setObjectName(QStringLiteral("FlatButton1"));
    button->SetParent(host);
    button->setGeometry(10, 10, 86, 22);
    button->Font()->SetName(QStringLiteral("Arial"));
    button->Font()->SetHeight(12);
    button->SetColorOver(0x999966);
    button->SetColorDown(0x669966);
    button->SetColorOverCaption(clRed);
    button->SetCaption(QStringLiteral("OK"));
    return button;
}

// Which look the screen shows, told by two corners of the ring and a pixel of
// the face that no content covers.
inline QString LookOnScreen(TFlatButton* button)
{
    const QImage screen = ScreenOf(button);
    const int w = button->Width();
    const int h = button->Height();
    const TColor topLeft = PixelOf(screen, 0, 0);
    const TColor bottomRight = PixelOf(screen, w - 1, h - 1);
    const TColor face = PixelOf(screen, 2, 2);
    const TColor border = Shown(button->ColorBorder());
    if (topLeft == border && bottomRight == border && face == Shown(button->Color()))
        return QStringLiteral("normal");
    if (topLeft == BevelLight && bottomRight == BevelDark && face == Shown(button->ColorOver()))
        return QStringLiteral("hover");
    if (topLeft == BevelDark && bottomRight == BevelLight && face == Shown(button->ColorDown()))
        return QStringLiteral("pressed");
    return QStringLiteral("unknown");
}

// The program's pictures, drawn by code so that no binary image lives in the
// sources: the bare resistor of the reading panel and the program icon.
#pragma once

#include <QImage>

// The bare resistor, 432 x 57 pixels: background 0xC0C0C0, a body filled with
// the empty-band grey behind a black outline, and a white lead on each side.
// At another device pixel ratio it is that many times as many pixels (rounded
// up), drawn afresh rather than stretched, with that ratio set.
QImage ResistorPicture(qreal devicePixelRatio = 1);

// The program icon: three banded resistors on a transparent ground, every pixel
// either opaque or fully transparent. 32 x 32 is the window's icon; 16 and 24
// are drawn on their own, and whole multiples of these are scaled up pixel for
// pixel. Any other size gives a null image.
QImage IconPicture(int size = 32);

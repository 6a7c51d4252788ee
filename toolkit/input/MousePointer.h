// Where the mouse pointer is and what it points at.
#pragma once

#include <QPoint>

class QWidget;

// The pointer's present position on the screen.
QPoint PointerPos();

// The topmost control at a screen position, disabled ones included, or null
// when no window of the program lies there.
QWidget* ControlAtPos(const QPoint& screenPos);

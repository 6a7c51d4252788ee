// Top-level windows of a fixed size: their minimum and maximum sizes are the
// same, and the window manager is told (where it reads more than Qt's size
// hints) that they can be neither resized nor maximised. When a window
// manager maximises, fullscreens or resizes such a window anyway, it goes
// back to its own size at once, as long as the window manager lets it: one
// that forces the same other size again is left with it. Each window system
// has its own way of doing this (TWindowSystemBackEnd.h).
#pragma once

class QWidget;

// Call once the window has its fixed size, before it is shown.
void KeepFixedSize(QWidget* window);

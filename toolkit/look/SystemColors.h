// The system colours of a window's face and its shades, which the forms name
// as the program always has. SystemLook.cpp decides how they look here.
#pragma once

#include "reading/Colors.h"

constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;

// How the program's colours and font names look on this platform.
//
// The forms name their colours and fonts as the program always has (clBtnFace,
// "MS Sans Serif"). Where the platform lacks them, this is the one place that
// picks a substitute of like size and look.
#pragma once

#include "toolkit/look/SystemColors.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

// A fixed colour as it stands; a system colour as this platform shows it.
QColor ToQColor(TColor color);

class QPainter;
class QRect;
class QWidget;

// Gives a control one colour of its palette, for instance the text colour
// (QPalette::WindowText) or the background (QPalette::Window). Each control
// keeps its own palette, so the change reaches it and its children only.
void SetControlColor(QWidget* control, QPalette::ColorRole role, TColor color);

// The control fills its background in that colour, under that palette role.
void FillBackground(QWidget* control, TColor color, QPalette::ColorRole role = QPalette::Window);

// The font of that family, pixelHeight being the character height in pixels
// (a font height of -11 is 11 pixels). The family is substituted where it is
// missing: "MS Sans Serif" and "Arial" by Liberation Sans, "Times New Roman"
// by Liberation Serif.
QFont MakeFont(const QString& family, int pixelHeight, bool bold = false);

// The family the forms are laid out in.
constexpr char FormFontFamily[] = "MS Sans Serif";

// The base font of every form: the form family, 11 pixels, regular or bold.
QFont FormFont(bool bold = false);

// The form font as wide as the forms were laid out in, for text whose lines
// were broken by hand to fit.
QFont FormFontAsLaidOut();

// The status bar's font.
QFont StatusBarFont();

// The menu bar's height in the form font, in pixels at 96 dpi (Qt scales it
// with the rest of the window): a main window takes its size from this before
// any text is measured, so that it can be on the screen before the fonts are
// set up. A form font of other metrics makes the bar another height (a serif
// stand-in makes it 21), and the window follows the bar as measured.
constexpr int MenuBarHeight = 18;

// The focus mark of a control that has the keyboard focus: the platform's
// dotted rectangle, every other pixel of its one-pixel edge inverted, so
// that it shows on any colour and drawing it twice takes it away.
void DrawFocusRect(QPainter& painter, const QRect& rect);

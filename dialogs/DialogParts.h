// The parts that the four help and information dialogs build alike: the
// scroll box, the memo of fixed text inside it, and the flat "OK" button.
#pragma once

#include "toolkit/look/SystemColors.h"

#include <QRect>
#include <QString>

class QScrollArea;
class QTextEdit;
class QWidget;
class TFlatButton;

// A memo's text as a raw string holds one memo line per source line, between
// the line that opens the string and the line that closes it. This drops the
// newline after the opening and the one before the closing, nothing else.
QString MemoText(const char* rawLines);

// A box with a single sunken border on the dialog's face, scrolling its
// contents when they reach beyond it; it never takes the focus itself.
QScrollArea* MakeScrollBox(QWidget* form, const QRect& bounds);

// A borderless, read-only, word-wrapping text on the dialog's face, placed in
// the box at bounds. The box scrolls it; it has no scroll bars of its own.
// It takes the focus, with the caret at the start of the text.
QTextEdit* MakeMemo(QScrollArea* box, const QRect& bounds, const QString& text);

// The dialog's flat "OK" button; the border colour and the caption's
// character height in pixels differ from dialog to dialog.
TFlatButton* MakeOkButton(QWidget* form, const QRect& bounds, TColor border, int fontHeight);

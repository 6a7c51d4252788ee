// The three help dialogs: a fixed text in a scroll box and the flat "OK"
// button that closes it. They differ only in data, one row of HelpTexts each;
// a further help text is a further row and a menu item that shows it.
#pragma once

#include "dialogs/TDialogForm.h"
#include "reading/Colors.h"

#include <QRect>
#include <QSize>

#include <array>

class QObject;
class QScrollArea;
class QTextEdit;
class TFlatButton;

struct THelpText
{
    const char* name;    // the form's name: "Instruction"
    const char* caption; // "  Návod k použití"
    QSize client;
    QRect scrollBox;
    QRect memo; // inside the scroll box
    QRect button;
    TColor buttonBorder;
    int buttonFontHeight; // the caption's character height in pixels
    // The memo's lines, one per source line, between the line that opens the
    // raw string and the line that closes it (see MemoText).
    const char* memoLines;
};

enum THelpPage {
    hpInstruction,
    hpPercentage,
    hpPPM
};

extern const std::array<THelpText, 3> HelpTexts;

class THelpDialog : public TDialogForm
{
    Q_OBJECT

public:
    explicit THelpDialog(THelpPage page);

    QScrollArea* ScrollBox1;
    QTextEdit* Memo1;
    TFlatButton* FlatButton1;

    void FlatButton1Click(QObject* sender);
};

// The help dialogs by the names the menu opens them with.

// How to use the program.
class TInstruction : public THelpDialog
{
public:
    TInstruction() : THelpDialog(hpInstruction) {}
};

// What the percentage (the tolerance) of a reading means.
class TPercentage : public THelpDialog
{
public:
    TPercentage() : THelpDialog(hpPercentage) {}
};

// What the ppm/°C figure of a six-band reading means.
class TPPM : public THelpDialog
{
public:
    TPPM() : THelpDialog(hpPPM) {}
};

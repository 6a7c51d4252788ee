// The four dialogs of the "Pomoc" menu: a fixed text in a scroll box and the
// flat "OK" button that closes it; the About box shows the two links to the
// author besides. They differ only in data, one row of HelpTexts each; a
// further dialog is a further row and a menu item that shows it.
#pragma once

#include "reading/Colors.h"
#include "toolkit/controls/TDialogForm.h"

#include <QRect>
#include <QSize>

#include <array>

enum THelpPage {
    hpAbout,
    hpInstruction,
    hpPercentage,
    hpPPM
};

struct THelpText
{
    THelpPage page;
    const char* name;    // the form's name: "Instruction"
    const char* caption; // "  Návod k použití", marked for translation
    QSize client;
    QRect scrollBox;
    QRect memo; // inside the scroll box
    QRect button;
    TColor buttonBorder;
    int buttonFontHeight; // the caption's character height in pixels
    bool authorLinks;     // the About box's two links under the scroll box
    // The memo's lines, one per source line, between the line that opens the
    // raw string and the line that closes it; {text} stands for the text.
    const char* memoLines;
    const char* text; // in Czech, marked for translation
};

extern const std::array<THelpText, 4> HelpTexts;

class THelpDialog : public TDialogForm
{
    Q_OBJECT

public:
    explicit THelpDialog(THelpPage page);

private:
    void FlatButton1Click();
    void Label1Click();
    void Label2Click();
};

// A dialog by the name the menu opens it with: its row made on its own.
template <THelpPage Page> class TNamedHelpDialog : public THelpDialog
{
public:
    TNamedHelpDialog() : THelpDialog(Page) {}
};

// The program's name and version, its terms of use, and the two links to the
// author: the web page and a new mail message.
using TAbout = TNamedHelpDialog<hpAbout>;
// How to use the program.
using TInstruction = TNamedHelpDialog<hpInstruction>;
// What the percentage (the tolerance) of a reading means.
using TPercentage = TNamedHelpDialog<hpPercentage>;
// What the ppm/°C figure of a six-band reading means.
using TPPM = TNamedHelpDialog<hpPPM>;

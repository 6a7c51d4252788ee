/*
 * Shows a short Czech note on the sixth band's ppm/°C figure, in a memo inside a scroll box, with
 * a button that closes the dialog.
 */
#include "dialogs/Unit4.h"

#include "controls/ButtonComps.h"
#include "dialogs/DialogParts.h"

#include <functional>

namespace {

// Memo1's 13 lines, one per source line; blanks at line ends belong to the text.
constexpr char MemoLines[] = R"(
Pokud rezistor obsahuje šestý barevný proužek, 
tak to znamená, že je na něm vyznačen teplotní 
koeficient udávaný v ppm/°C. 

Bohužel zatím přesně nevím, co to znamená, ale 
asi to bude závislost odporu na okolní teplotě.







)";

} // namespace

TPPM::TPPM() : TDialogForm(QStringLiteral("PPM"), QStringLiteral("  ppm/°C"), 273, 212)
{
    ScrollBox1 = MakeScrollBox(this, QRect(8, 16, 257, 113));
    Memo1 = MakeMemo(ScrollBox1, QRect(8, 8, 241, 89), MemoText(MemoLines));
    FlatButton1 = MakeOkButton(this, QRect(40, 152, 201, 41), clBtnText, 24);
    // The callback holds a plain pointer to this dialog, so it must not run once the dialog is
    // gone.
    FlatButton1->SetOnClick(std::bind_front(&TPPM::FlatButton1Click, this));
}

void TPPM::FlatButton1Click(QObject* /*sender*/)
{
    close();
}

/*
 * Shows a Czech note on tolerance, in a memo inside a scroll box, with a button that closes the
 * dialog. Its example takes 2% of 56 kiloohms, which is 1.12, off and on again to give 54.88 to
 * 57.12; a changed figure means working out both limits anew.
 */
#include "dialogs/Unit5.h"

#include "controls/ButtonComps.h"
#include "dialogs/DialogParts.h"

#include <functional>

namespace {

// Memo1's 11 lines, one per source line; blanks at line ends belong to the text.
constexpr char MemoLines[] = R"(
Číslo se znakem procent udává hodnotu povolené 
odchylky od jmenovité hodnoty odporu rezistoru.

Např. když je dána hodnota 56 kiloohmů 2%, znamená 
to, že se skutečná hodnota odporu může pohybovat     
v rozmezí 2%, tj. 54,880 kiloohmů až 57,120 kiloohmů. 





)";

} // namespace

TPercentage::TPercentage()
    : TDialogForm(QStringLiteral("Percentage"), QStringLiteral("  Procenta"), 301, 211)
{
    ScrollBox1 = MakeScrollBox(this, QRect(8, 16, 281, 113));
    Memo1 = MakeMemo(ScrollBox1, QRect(8, 8, 265, 89), MemoText(MemoLines));
    FlatButton1 = MakeOkButton(this, QRect(56, 152, 177, 41), clBtnText, 24);
    FlatButton1->SetOnClick(std::bind_front(&TPercentage::FlatButton1Click, this));
}

void TPercentage::FlatButton1Click(QObject* /*sender*/)
{
    close();
}

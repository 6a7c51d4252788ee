/*
 * Shows the Czech instructions for picking band colours and reading the resistor's value off the
 * main picture. The constructor runs the text through MemoText into a memo placed in a scroll box,
 * then adds a button whose click closes the dialog.
 */
#include "dialogs/Unit3.h"

#include "controls/ButtonComps.h"
#include "dialogs/DialogParts.h"

#include <functional>

namespace {

// Memo1's 28 lines, one per source line; blanks at line ends belong to the text.
constexpr char MemoLines[] = R"(
Tento program slouží k určení číselné hodnoty rezistoru pomocí barevného kódu, 
který je nakreslen na těle rezistoru.

Nejprve podle počtu proužků na rezistoru přepněte na odpovídající kartu (3, 4, 5 
nebo 6 proužků). Potom najeďte myší na barvu, která se shoduje s barvou na 
rezistoru a klikněte levým tlačítkem myši. Tato barva se zobrazí na nakresleném 
rezistoru a současně se nad obrázkem zobrazí hodnota odpovídající vybrané barvě. 

Takto poračujte do doby, než se barvy na nakresleném rezisoru shodují s barvami 
skutečného rezistoru.

Pak už jen přečtěte hodnotu rezistoru (i s jeho tolerancí), která je zobrazena nad 
obrázkem rezistoru.
 














)";

} // namespace

TInstruction::TInstruction()
    : TDialogForm(QStringLiteral("Instruction"), QStringLiteral("  Návod k použití"), 435, 276)
{
    ScrollBox1 = MakeScrollBox(this, QRect(8, 16, 417, 193));
    // ScrollBox1 has to be assigned before this call, which passes it on as the memo's container;
    // the header gives the pointer no initial value, so swapping the two lines would hand over
    // garbage.
    Memo1 = MakeMemo(ScrollBox1, QRect(8, 8, 401, 177), MemoText(MemoLines));
    FlatButton1 = MakeOkButton(this, QRect(152, 216, 145, 57), clGreen, 21);
    FlatButton1->SetOnClick(std::bind_front(&TInstruction::FlatButton1Click, this));
}

void TInstruction::FlatButton1Click(QObject* /*sender*/)
{
    close();
}

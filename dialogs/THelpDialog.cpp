#include "dialogs/THelpDialog.h"

#include "controls/TFlatButton.h"
#include "dialogs/DialogParts.h"
#include "toolkit/look/SystemColors.h"

#include <functional>

namespace {

// Each memo's lines, one per source line; blanks at line ends belong to the
// text.

// 28 lines.
constexpr char InstructionLines[] = R"(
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

// 11 lines.
constexpr char PercentageLines[] = R"(
Číslo se znakem procent udává hodnotu povolené 
odchylky od jmenovité hodnoty odporu rezistoru.

Např. když je dána hodnota 56 kiloohmů 2%, znamená 
to, že se skutečná hodnota odporu může pohybovat     
v rozmezí 2%, tj. 54,880 kiloohmů až 57,120 kiloohmů. 





)";

// 13 lines.
constexpr char PPMLines[] = R"(
Pokud rezistor obsahuje šestý barevný proužek, 
tak to znamená, že je na něm vyznačen teplotní 
koeficient udávaný v ppm/°C. 

Bohužel zatím přesně nevím, co to znamená, ale 
asi to bude závislost odporu na okolní teplotě.







)";

} // namespace

constexpr std::array<THelpText, 3> HelpTexts{{
    // clang-format off
    // name           caption               client      scroll box              memo                  button                   border      font  text
    {"Instruction", "  Návod k použití", {435, 276}, {8, 16, 417, 193}, {8, 8, 401, 177}, {152, 216, 145, 57}, clGreen,   21, InstructionLines},
    {"Percentage",  "  Procenta",        {301, 211}, {8, 16, 281, 113}, {8, 8, 265, 89},  {56, 152, 177, 41},  clBtnText, 24, PercentageLines},
    {"PPM",         "  ppm/°C",          {273, 212}, {8, 16, 257, 113}, {8, 8, 241, 89},  {40, 152, 201, 41},  clBtnText, 24, PPMLines},
    // clang-format on
}};

static_assert(HelpTexts[hpInstruction].name[0] == 'I');
static_assert(HelpTexts[hpPercentage].name[1] == 'e');
static_assert(HelpTexts[hpPPM].name[1] == 'P');

THelpDialog::THelpDialog(THelpPage page)
    : TDialogForm(QString::fromUtf8(HelpTexts[page].name),
                  QString::fromUtf8(HelpTexts[page].caption), HelpTexts[page].client.width(),
                  HelpTexts[page].client.height())
{
    const THelpText& text = HelpTexts[page];
    ScrollBox1 = MakeScrollBox(this, text.scrollBox);
    Memo1 = MakeMemo(ScrollBox1, text.memo, MemoText(text.memoLines));
    FlatButton1 = MakeOkButton(this, text.button, text.buttonBorder, text.buttonFontHeight);
    FlatButton1->SetOnClick(std::bind_front(&THelpDialog::FlatButton1Click, this));
}

void THelpDialog::FlatButton1Click(QObject* /*sender*/)
{
    close();
}

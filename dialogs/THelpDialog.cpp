#include "dialogs/THelpDialog.h"

#include "controls/TFlatButton.h"
#include "resources/AuthorLinks.h"
#include "resources/Version.h"
#include "toolkit/controls/TLinkLabel.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TScrollBox.h"
#include "toolkit/language/Language.h"
#include "toolkit/look/SystemLook.h"

namespace {

// Each memo's lines, one per source line; blanks at line ends belong to the
// text. In a memo's lines {text} stands for its text, marked for translation
// and shown in the program's language; the lines around it, empty or blank,
// stay as they are in either language.

// The About box's 36 lines in Czech. The second line holds the program's name
// and version.
constexpr char AboutLines[] = R"(

Odpornik v)" ODPORNIK_SHORT_VERSION R"(

{text}

 
 
 
 
 


 
 
 
 


 
 














)";

constexpr char AboutText[] = QT_TRANSLATE_NOOP("Dialogs", R"(Tento program slouží pro 
zjišťování hodnoty rezistoru 
pomocí barevného kódu.)");

// 28 lines in Czech.
constexpr char InstructionLines[] = R"(
{text}
 














)";

constexpr char InstructionText[] = QT_TRANSLATE_NOOP(
    "Dialogs", R"(Tento program slouží k určení číselné hodnoty rezistoru pomocí barevného kódu, 
který je nakreslen na těle rezistoru.

Nejprve podle počtu proužků na rezistoru přepněte na odpovídající kartu (3, 4, 5 
nebo 6 proužků). Potom najeďte myší na barvu, která se shoduje s barvou na 
rezistoru a klikněte levým tlačítkem myši. Tato barva se zobrazí na nakresleném 
rezistoru a současně se nad obrázkem zobrazí hodnota odpovídající vybrané barvě. 

Takto poračujte do doby, než se barvy na nakresleném rezisoru shodují s barvami 
skutečného rezistoru.

Pak už jen přečtěte hodnotu rezistoru (i s jeho tolerancí), která je zobrazena nad 
obrázkem rezistoru.)");

// 11 lines in Czech.
constexpr char PercentageLines[] = R"(
{text}





)";

constexpr char PercentageText[] =
    QT_TRANSLATE_NOOP("Dialogs", R"(Číslo se znakem procent udává hodnotu povolené 
odchylky od jmenovité hodnoty odporu rezistoru.

Např. když je dána hodnota 56 kiloohmů 2%, znamená 
to, že se skutečná hodnota odporu může pohybovat     
v rozmezí 2%, tj. 54,880 kiloohmů až 57,120 kiloohmů. )");

// 13 lines in Czech.
constexpr char PPMLines[] = R"(
{text}







)";

constexpr char PPMText[] =
    QT_TRANSLATE_NOOP("Dialogs", R"(Pokud rezistor obsahuje šestý barevný proužek, 
tak to znamená, že je na něm vyznačen teplotní 
koeficient udávaný v ppm/°C. 

Bohužel zatím přesně nevím, co to znamená, ale 
asi to bude závislost odporu na okolní teplotě.)");

// The lines of the help texts, Czech and English, were broken by hand for
// the form font, 13 pixels a line. In the font as narrow as the forms were laid out in, every
// line fits its memo as written, and a fixed line pitch keeps the text as
// tall as it was laid out.
constexpr int MemoLinePitch = 13;
constexpr int MemoSideMargin = 2;

// A memo's lines as a raw string hold one memo line per source line, between
// the line that opens the string and the line that closes it. This drops the
// newline after the opening and the one before the closing, nothing else, and
// puts the text in the place of {text}.
QString MemoText(const char* rawLines, const QString& text)
{
    QString lines = QString::fromUtf8(rawLines);
    if (lines.startsWith(QLatin1Char('\n')))
        lines.remove(0, 1);
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    return lines.replace(QStringLiteral("{text}"), text);
}

// The memo of fixed text in its scroll box, which scrolls it. The memo takes
// the focus, with the caret at the start of the text.
TMemo* MakeMemoInScrollBox(QWidget* form, const QRect& boxBounds, const QRect& memoBounds,
                           const QString& text)
{
    auto* box = new TScrollBox(form, QStringLiteral("ScrollBox1"));
    box->setGeometry(boxBounds);

    auto* memo = new TMemo(box->Face(), QStringLiteral("Memo1"));
    box->Place(memo, memoBounds);
    memo->setFont(FormFontAsLaidOut());
    memo->SetLines(text, MemoLinePitch, MemoSideMargin);
    SetControlColor(memo, QPalette::Base, clBtnFace);
    SetControlColor(memo, QPalette::Text, clWindowText);
    memo->setFocus();
    return memo;
}

// The dialog's flat "OK" button; the border colour and the caption's
// character height in pixels differ from dialog to dialog.
TFlatButton* MakeOkButton(QWidget* form, const QRect& bounds, TColor border, int fontHeight)
{
    auto* button = new TFlatButton(form);
    button->setObjectName(QStringLiteral("FlatButton1"));
    button->SetParent(form);
    button->setGeometry(bounds);
    button->SetCaption(Tr("Dialogs", "OK"));
    button->SetColor(clBtnFace);
    button->SetColorBorder(border);
    button->SetColorOver(0x999966);
    button->SetColorDown(0x669966);
    button->SetColorOverCaption(clBlack);
    button->SetShowCaption(true);
    button->SetEnabled(true);
    button->Font()->SetName(QStringLiteral("Times New Roman"));
    button->Font()->SetHeight(fontHeight);
    button->Font()->SetBold(true);
    button->Font()->SetColor(clBlack);
    return button;
}

// The About box's links to the author, under its scroll box.
constexpr QPoint WebLinkPlace(32, 184);
constexpr QPoint MailLinkPlace(56, 208);

} // namespace

constexpr std::array<THelpText, 4> HelpTexts{{
    // clang-format off
    // page         name           caption                                            client      scroll box         memo              button               border     font links  lines             text
    {hpAbout,       "About",       QT_TRANSLATE_NOOP("Dialogs", "  O programu"),      {227, 330}, {8, 8, 209, 161},   {8, 0, 169, 345}, {16, 232, 193, 81},  clBtnText, 27, true,  AboutLines,       AboutText},
    {hpInstruction, "Instruction", QT_TRANSLATE_NOOP("Dialogs", "  Návod k použití"), {435, 276}, {8, 16, 417, 193}, {8, 8, 401, 177}, {152, 216, 145, 57}, clGreen,   21, false, InstructionLines, InstructionText},
    {hpPercentage,  "Percentage",  QT_TRANSLATE_NOOP("Dialogs", "  Procenta"),        {301, 211}, {8, 16, 281, 113}, {8, 8, 265, 89},  {56, 152, 177, 41},  clBtnText, 24, false, PercentageLines,  PercentageText},
    {hpPPM,         "PPM",         QT_TRANSLATE_NOOP("Dialogs", "  ppm/°C"),          {273, 212}, {8, 16, 257, 113}, {8, 8, 241, 89},  {40, 152, 201, 41},  clBtnText, 24, false, PPMLines,         PPMText},
    // clang-format on
}};

static_assert(HelpTexts[hpAbout].page == hpAbout);
static_assert(HelpTexts[hpInstruction].page == hpInstruction);
static_assert(HelpTexts[hpPercentage].page == hpPercentage);
static_assert(HelpTexts[hpPPM].page == hpPPM);

THelpDialog::THelpDialog(THelpPage page)
    : TDialogForm(QString::fromUtf8(HelpTexts[page].name), Tr("Dialogs", HelpTexts[page].caption),
                  HelpTexts[page].client.width(), HelpTexts[page].client.height())
{
    const THelpText& text = HelpTexts[page];
    const auto makeBox = [&] {
        MakeMemoInScrollBox(this, text.scrollBox, text.memo,
                            MemoText(text.memoLines, Tr("Dialogs", text.text)));
    };
    const auto makeButton = [&] {
        TFlatButton* button =
            MakeOkButton(this, text.button, text.buttonBorder, text.buttonFontHeight);
        button->SetOnClick([this](QObject*) { FlatButton1Click(); });
    };
    if (!text.authorLinks) {
        makeBox();
        makeButton();
        return;
    }
    // The About box makes its button and links before its scroll box: that
    // is the order in which screen readers list them.
    makeButton();
    TLinkLabel* web = MakeAuthorLink(this, QStringLiteral("Label1"), alWebPage, WebLinkPlace.x(),
                                     WebLinkPlace.y());
    web->SetOnClick([this](QObject*) { Label1Click(); });
    TLinkLabel* mail = MakeAuthorLink(this, QStringLiteral("Label2"), alMail, MailLinkPlace.x(),
                                      MailLinkPlace.y());
    mail->SetOnClick([this](QObject*) { Label2Click(); });
    makeBox();
}

void THelpDialog::FlatButton1Click()
{
    close();
}

void THelpDialog::Label1Click()
{
    OpenAuthorLink(alWebPage);
}

void THelpDialog::Label2Click()
{
    OpenAuthorLink(alMail);
}

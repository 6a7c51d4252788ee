#include "dialogs/TAbout.h"

#include "controls/TFlatButton.h"
#include "dialogs/DialogParts.h"
#include "resources/Version.h"
#include "toolkit/controls/AuthorLinks.h"
#include "toolkit/controls/TLinkLabel.h"
#include "toolkit/look/SystemColors.h"

#include <functional>

namespace {

// Memo1's 36 lines, one per source line; blanks at line ends belong to the
// text. The second line holds the program's name and version.
constexpr char MemoLines[] = R"(

Odpornik v)" ODPORNIK_SHORT_VERSION R"(

Tento program slouží pro 
zjišťování hodnoty rezistoru 
pomocí barevného kódu.

 
 
 
 
 


 
 
 
 


 
 














)";

} // namespace

TAbout::TAbout() : TDialogForm(QStringLiteral("About"), QStringLiteral("  O programu"), 227, 330)
{
    FlatButton1 = MakeOkButton(this, QRect(16, 232, 193, 81), clBtnText, 27);
    FlatButton1->SetOnClick(std::bind_front(&TAbout::FlatButton1Click, this));

    Label1 = MakeAuthorLink(this, QStringLiteral("Label1"), alWebPage, 32, 184);
    Label1->SetOnClick(std::bind_front(&TAbout::Label1Click, this, Label1));
    Label2 = MakeAuthorLink(this, QStringLiteral("Label2"), alMail, 56, 208);
    Label2->SetOnClick(std::bind_front(&TAbout::Label2Click, this, Label2));

    // The text is taller than its box, so the box scrolls it from the start.
    ScrollBox1 = MakeScrollBox(this, QRect(8, 8, 209, 161));
    Memo1 = MakeMemo(ScrollBox1, QRect(8, 0, 169, 345), MemoText(MemoLines));
}

void TAbout::FlatButton1Click(QObject* /*sender*/)
{
    close();
}

void TAbout::Label2Click(QObject* /*sender*/)
{
    OpenAuthorLink(alMail);
}

void TAbout::Label1Click(QObject* /*sender*/)
{
    OpenAuthorLink(alWebPage);
}

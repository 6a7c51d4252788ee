#include "dialogs/Unit2.h"

#include "controls/ButtonComps.h"
#include "dialogs/DialogParts.h"
#include "resources/Author.h"
#include "resources/Version.h"
#include "toolkit/LinkLabel.h"
#include "toolkit/ShellOpen.h"
#include "toolkit/SystemLook.h"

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

// A link: its address as its text, bold, in its own colour on the dialog's face.
TLinkLabel* MakeLink(QWidget* form, const QString& name, int left, int top, TColor color,
                     const QString& address)
{
    auto* label = new TLinkLabel(form, name);
    label->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 11, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(palette);
    label->move(left, top);
    label->SetCaption(address);
    return label;
}

} // namespace

TAbout::TAbout() : TDialogForm(QStringLiteral("About"), QStringLiteral("  O programu"), 227, 330)
{
    FlatButton1 = MakeOkButton(this, QRect(16, 232, 193, 81), clBtnText, 27);
    FlatButton1->SetOnClick(std::bind_front(&TAbout::FlatButton1Click, this));

    Label1 = MakeLink(this, QStringLiteral("Label1"), 32, 184, clBlue,
                      QString::fromUtf8(AuthorWebAddress));
    Label1->SetOnClick(std::bind_front(&TAbout::Label1Click, this, Label1));
    Label2 = MakeLink(this, QStringLiteral("Label2"), 56, 208, clGreen,
                      QString::fromUtf8(AuthorMailAddress));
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
    ShellOpen(QStringLiteral("mailto:") + QString::fromUtf8(AuthorMailAddress));
}

void TAbout::Label1Click(QObject* /*sender*/)
{
    ShellOpen(QString::fromUtf8(AuthorWebAddress));
}

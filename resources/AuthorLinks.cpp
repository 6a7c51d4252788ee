/*
 * Builds the label, the opened target and the hint of a link from one table row, picked by the
 * link's enum value, so the address shown and the address opened are the same string.
 */
#include "resources/AuthorLinks.h"

#include "resources/Author.h"
#include "toolkit/controls/TLinkLabel.h"
#include "toolkit/look/SystemLook.h"
#include "toolkit/platform/ShellOpen.h"

#include <array>

namespace {

struct TAuthorLinkRow
{
    TAuthorLink link;
    const char* address; // as the label shows it
    const char* scheme;  // put in front of the address to open it
    TColor color;
};

constexpr std::array<TAuthorLinkRow, 2> AuthorLinkRows{{
    {alWebPage, AuthorWebAddress, "", clBlue},
    {alMail, AuthorMailAddress, "mailto:", clGreen},
}};

// The rows are looked up by position, so a table out of step with TAuthorLink stops the build here
// instead of giving one link the other's address and colour.
static_assert(AuthorLinkRows[alWebPage].link == alWebPage);
static_assert(AuthorLinkRows[alMail].link == alMail);

} // namespace

TLinkLabel* MakeAuthorLink(QWidget* parent, const QString& name, TAuthorLink link, int left,
                           int top)
{
    const TAuthorLinkRow& row = AuthorLinkRows[link];
    auto* label = new TLinkLabel(parent, name);
    label->setFont(FormFont(true));
    SetControlColor(label, QPalette::WindowText, row.color);
    label->move(left, top);
    label->SetCaption(QString::fromUtf8(row.address));
    return label;
}

QString AuthorLinkTarget(TAuthorLink link)
{
    const TAuthorLinkRow& row = AuthorLinkRows[link];
    return QString::fromUtf8(row.scheme) + QString::fromUtf8(row.address);
}

QString AuthorLinkHint(TAuthorLink link)
{
    // Taken from the target and not from the row, so the hint shows what OpenAuthorLink passes on,
    // scheme included.
    return QStringLiteral("  ") + AuthorLinkTarget(link);
}

void OpenAuthorLink(TAuthorLink link)
{
    ShellOpen(AuthorLinkTarget(link));
}

// The two links to the author that the main window and the About box show:
// the web page in blue and the mail address in green, each in the bold form
// font, opened through the shell when clicked. The addresses are build
// settings (Author.h.in).
#pragma once

#include <QString>

class QWidget;
class TLinkLabel;

enum TAuthorLink {
    alWebPage,
    alMail
};

// A link label with its top-left corner at (left, top), showing the address.
// The form connects its click.
TLinkLabel* MakeAuthorLink(QWidget* parent, const QString& name, TAuthorLink link, int left,
                           int top);

// What a click opens: the web page address, or "mailto:" and the mail address.
QString AuthorLinkTarget(TAuthorLink link);

// The hint of a link in the main window: two blanks and what a click opens.
QString AuthorLinkHint(TAuthorLink link);

// Opens the link through the shell.
void OpenAuthorLink(TAuthorLink link);

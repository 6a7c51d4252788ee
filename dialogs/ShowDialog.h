// Opening a help or information dialog from the menu: a new dialog with no
// owner, shown modally, and destroyed however the showing ends, so nothing
// is left of it for the next opening.
#pragma once

#include <memory>

template <class TDialog> void ShowDialogModal()
{
    const auto dialog = std::make_unique<TDialog>();
    // The result tells only how the dialog was closed; nobody needs it.
    dialog->exec();
}

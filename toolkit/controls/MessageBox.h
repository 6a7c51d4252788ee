// A message that the user must acknowledge before going on: a modal box
// with the program's caption, a warning sign and one button, read out by
// screen readers as it shows.
#pragma once

#include <QString>

class QWidget;

void ShowWarning(QWidget* owner, const QString& text);

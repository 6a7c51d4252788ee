// Ctrl+C and Ctrl+Insert on a window put what the window shows on the
// clipboard as plain text. The keys work wherever the focus is in that
// window, move the focus nowhere and leave every other key alone.
#pragma once

#include <QString>

#include <functional>

class QWidget;

void AddCopyKeys(QWidget* window, std::function<QString()> text);

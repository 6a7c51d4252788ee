// Ctrl+C and Ctrl+Insert on a window put what the window shows on the
// clipboard as plain text; Ctrl+V and Shift+Insert hand the clipboard's
// plain text to the window. The keys work wherever the focus is in that
// window, move the focus nowhere and leave every other key alone; a text
// editor with the focus keeps its own copy and paste keys.
#pragma once

#include <QString>

#include <functional>

class QWidget;

void AddCopyKeys(QWidget* window, std::function<QString()> text);
void AddPasteKeys(QWidget* window, std::function<void()> paste);

// The clipboard's plain text; empty when it holds none.
QString ClipboardText();
void PutOnClipboard(const QString& text);

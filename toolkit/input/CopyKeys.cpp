#include "toolkit/input/CopyKeys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void AddCopyKeys(QWidget* window, std::function<QString()> text)
{
    // The two classic copy keys and no others: QKeySequence::Copy would bring
    // in the platform's own list.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}) {
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [text] { QGuiApplication::clipboard()->setText(text()); });
    }
}

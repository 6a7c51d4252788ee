#include "toolkit/input/CopyKeys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <initializer_list>

namespace {

void AddKeys(QWidget* window, std::initializer_list<QKeySequence> keys,
             const std::function<void()>& action)
{
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, action);
    }
}

} // namespace

void AddCopyKeys(QWidget* window, std::function<QString()> text)
{
    // The two classic copy keys and no others: QKeySequence::Copy would bring
    // in the platform's own list.
    AddKeys(window, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
            [text] { PutOnClipboard(text()); });
}

void AddPasteKeys(QWidget* window, std::function<void()> paste)
{
    // The two classic paste keys, for the same reason.
    AddKeys(window, {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
            paste);
}

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void PutOnClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

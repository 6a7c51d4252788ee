#include "toolkit/controls/TReadOnlyText.h"

#include "toolkit/look/SystemLook.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

TReadOnlyText::TReadOnlyText(QWidget* parent, const QString& name) : TControl(parent, name)
{
    SetTabStop(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TReadOnlyText::AddAccessibleStates(QAccessible::State& states) const
{
    states.readOnly = true;
}

void TReadOnlyText::SetContextActions(const QList<QAction*>& actions)
{
    contextActions = actions;
    WatchWhatLiesBeneath();
}

void TReadOnlyText::SetEditing(std::function<QString()> text,
                               std::function<TEditVerdict(const QString&)> takeText)
{
    lineText = std::move(text);
    take = std::move(takeText);
    WatchWhatLiesBeneath();
}

QLineEdit* TReadOnlyText::Editor() const
{
    return editor && editor->isVisible() ? editor : nullptr;
}

void TReadOnlyText::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    DrawFocusRect(painter, rect());
}

void TReadOnlyText::keyPressEvent(QKeyEvent* event)
{
    // Qt 6.4 turns the Menu key into a context menu event on some platforms
    // only (Windows, after the key), so the line takes the key itself.
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    menuShownForKey = menuKey && !contextActions.isEmpty();
    if (menuShownForKey) {
        ShowContextMenu(mapToGlobal(rect().bottomLeft()));
        return;
    }
    if (take) {
        const int key = event->key();
        if (key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenEditor(lineText(), true);
            return;
        }
        // Shift makes capitals and the like; with Ctrl, Alt or Meta it is a
        // command, not a character.
        const bool command = event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier |
                                                             Qt::MetaModifier);
        const QString typed = event->text();
        if (!command && !typed.isEmpty() && typed.front().isPrint()) {
            OpenEditor(typed, false);
            return;
        }
    }
    TControl::keyPressEvent(event);
}

void TReadOnlyText::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse goes through the line; what comes here is the Menu key's,
    // shown already where the key came first.
    if (contextActions.isEmpty()) {
        event->ignore();
        return;
    }
    if (menuShownForKey) {
        menuShownForKey = false;
        return;
    }
    ShowContextMenu(mapToGlobal(rect().bottomLeft()));
}

void TReadOnlyText::WatchWhatLiesBeneath()
{
    // The mouse reaches the controls under the line, not the line itself: its
    // right button and double-clicks over the line are caught on their way
    // to those controls.
    if (watching || !parentWidget())
        return;
    watching = true;
    parentWidget()->installEventFilter(this);
    for (QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != this && sibling->geometry().intersects(geometry()))
            sibling->installEventFilter(this);
    }
}

bool TReadOnlyText::OverLine(QObject* watched, QPoint position) const
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != parentWidget())
        position = widget->mapTo(parentWidget(), position);
    return geometry().contains(position);
}

bool TReadOnlyText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor)
        return EditorEvent(event);
    if (event->type() == QEvent::ContextMenu && !contextActions.isEmpty()) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (menuEvent->reason() == QContextMenuEvent::Mouse &&
            OverLine(watched, menuEvent->pos())) {
            ShowContextMenu(menuEvent->globalPos());
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick && take) {
        auto* mouseEvent = static_cast<QMouseEvent*>(event);
        if (mouseEvent->button() == Qt::LeftButton &&
            OverLine(watched, mouseEvent->position().toPoint())) {
            OpenEditor(lineText(), true);
            return true;
        }
    }
    return false;
}

void TReadOnlyText::ShowContextMenu(QPoint globalPosition)
{
    QMenu menu(this);
    menu.setObjectName(objectName() + QStringLiteral("Menu"));
    menu.addActions(contextActions);
    menu.exec(globalPosition);
}

void TReadOnlyText::OpenEditor(const QString& text, bool selected)
{
    if (!editor) {
        editor = new QLineEdit(parentWidget());
        editor->setObjectName(objectName() + QStringLiteral("Editor"));
        editor->installEventFilter(this);
    }
    editor->setGeometry(geometry());
    editor->setFont(font());
    editor->setAccessibleName(CurrentAccessibleName());
    editor->setText(text);
    if (selected)
        editor->selectAll();
    else
        editor->end(false);
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

bool TReadOnlyText::EditorEvent(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TakeEdit();
            return true;
        }
        if (key == Qt::Key_Escape) {
            CloseEditor();
            return true;
        }
        // Tab and Shift+Tab leave the editor as they leave the line: the
        // editor's own place in the tab order depends on when it was made
        // and on what the form has reordered since.
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
            !(keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            CloseEditor();
            if (hasFocus()) {
                QKeyEvent again(QEvent::KeyPress, key, keyEvent->modifiers(), keyEvent->text());
                QCoreApplication::sendEvent(this, &again);
            }
            return true;
        }
    }
    // While the form works on the text (and maybe shows a message about
    // it) the focus may go away and come back; that is no leaving.
    if (event->type() == QEvent::FocusOut && !taking)
        editor->hide();
    return false;
}

void TReadOnlyText::TakeEdit()
{
    taking = true;
    const TEditVerdict verdict = take(editor->text());
    taking = false;
    if (verdict.taken) {
        CloseEditor();
        return;
    }
    editor->setFocus(Qt::OtherFocusReason);
    if (verdict.length <= 0) {
        editor->selectAll();
        return;
    }
    // From characters to the UTF-16 units that QLineEdit counts in.
    const QString text = editor->text();
    auto unitAt = [&text](int characters) {
        int unit = 0;
        for (; characters > 0 && unit < text.size(); --characters)
            unit += text.at(unit).isHighSurrogate() && unit + 1 < text.size() ? 2 : 1;
        return unit;
    };
    const int start = unitAt(verdict.start);
    editor->setSelection(start, unitAt(verdict.start + verdict.length) - start);
}

void TReadOnlyText::CloseEditor()
{
    // The keyboard goes back to the line, unless the form has put it
    // elsewhere meanwhile.
    const bool hadFocus = editor->hasFocus();
    editor->hide();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

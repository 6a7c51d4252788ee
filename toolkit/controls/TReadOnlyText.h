// A line of text that other controls draw (the reading line, written by its
// labels), made into one read-only text that the keyboard can reach: a tab
// stop laid over the line that draws nothing but its focus mark, lets the
// mouse through to what lies beneath, and reads to assistive technology as
// a read-only text whose name is the line (the form keeps the name up to
// date).
//
// The form may give the line a context menu, shown for the right button
// anywhere over the line or for the Menu key while the line has the
// keyboard, and an editor: a one-line text field in the line's place and
// font that a printable key opens holding that key's character, and F2,
// Enter or a double-click over the line open holding the line's text. Enter
// hands the text to the form, which takes it (the editor closes) or not
// (it stays open with the part of the text that the form names selected,
// or else the whole text); Escape, or the keyboard leaving it, closes it
// with nothing handed over.
#pragma once

#include "toolkit/controls/TControl.h"

#include <QList>

#include <functional>

class QAction;
class QLineEdit;

// What the form says of an edited text: taken, or not, and then which part
// of it is wrong, in characters (code points) of the text; none names the
// whole text.
struct TEditVerdict
{
    bool taken = false;
    int start = 0;
    int length = 0;
};

class TReadOnlyText : public TControl
{
    Q_OBJECT

public:
    TReadOnlyText(QWidget* parent, const QString& name);

    QAccessible::Role AccessibleRole() const override { return QAccessible::EditableText; }
    void AddAccessibleStates(QAccessible::State& states) const override;

    void SetContextActions(const QList<QAction*>& actions);

    // text gives the line as it reads now; take is handed the edited text
    // and says whether it took it.
    void SetEditing(std::function<QString()> text,
                    std::function<TEditVerdict(const QString&)> take);

    // Nothing while no editor is open.
    QLineEdit* Editor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchWhatLiesBeneath();
    bool OverLine(QObject* watched, QPoint position) const;
    void ShowContextMenu(QPoint globalPosition);
    void OpenEditor(const QString& text, bool selected);
    bool EditorEvent(QEvent* event);
    void TakeEdit();
    void CloseEditor();

    QList<QAction*> contextActions;
    std::function<QString()> lineText;
    std::function<TEditVerdict(const QString&)> take;
    QLineEdit* editor = nullptr;
    bool watching = false;
    bool taking = false;
    bool menuShownForKey = false;
};

#include "toolkit/controls/TMemo.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>

namespace {

// QTextEdit keeps a wheel turn with Ctrl held for zooming, even where the
// zoom does nothing (a font sized in pixels), and then the turn is lost. The
// memo has nothing to scroll or zoom: every turn over it is left unused, so
// that it goes on to the scroll box around the memo.
class TPassWheelOn : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        event->ignore();
        return true;
    }
};

// A memo of fixed text shows it from its first line, always. QTextEdit
// scrolls its own view for keys (Space and Page Down in a read-only one, the
// caret keys to keep the caret in sight) and for the wheel; with no scroll
// range it has nothing to scroll.
void KeepViewAtTop(QTextEdit* memo)
{
    for (QScrollBar* bar : {memo->verticalScrollBar(), memo->horizontalScrollBar()}) {
        bar->setRange(0, 0);
        QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar](int minimum, int maximum) {
            if (minimum != 0 || maximum != 0)
                bar->setRange(0, 0);
        });
    }
    memo->viewport()->installEventFilter(new TPassWheelOn(memo));
}

} // namespace

TMemo::TMemo(QWidget* parent, const QString& name) : QTextEdit(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    // Read-only, yet the caret still moves and text can be selected with the
    // keyboard: setReadOnly alone would take the keyboard caret away.
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    KeepViewAtTop(this);
}

void TMemo::SetLines(const QString& text, int linePitch, int sideMargin)
{
    setPlainText(text);

    QTextDocument* layout = document();
    QTextFrameFormat frame = layout->rootFrame()->frameFormat();
    frame.setTopMargin(0);
    frame.setBottomMargin(0);
    frame.setLeftMargin(sideMargin);
    frame.setRightMargin(sideMargin);
    layout->rootFrame()->setFrameFormat(frame);

    QTextBlockFormat lines;
    lines.setLineHeight(linePitch, QTextBlockFormat::FixedHeight);
    QTextCursor all(layout);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
}

void TMemo::mousePressEvent(QMouseEvent* event)
{
    // QTextEdit starts dragging the selected text when a press inside the
    // selection is followed by a move. That drag runs an event loop of its
    // own until the button comes up; a release that has already come and
    // gone is not seen, and the drag then takes the next click in the
    // dialog (on OK, say) as its drop. A classic memo has no such drag: a
    // press in the selection starts a new one, so the selection is dropped
    // first. Shift+press still extends the selection.
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier)) {
        QTextCursor cursor = textCursor();
        if (cursor.hasSelection()) {
            cursor.clearSelection();
            setTextCursor(cursor);
        }
    }
    QTextEdit::mousePressEvent(event);
}

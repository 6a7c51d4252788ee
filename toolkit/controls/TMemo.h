// A memo of fixed text, as the dialogs show their help: borderless,
// read-only and word-wrapping, with a caret that the keys move and text that
// the keys and the mouse select. It never scrolls itself and has no scroll
// bars: a scroll box around it scrolls it, also for the wheel turned over
// the memo. A press always starts a fresh selection, also inside the one
// made before: the text is not dragged anywhere.
#pragma once

#include <QString>
#include <QTextEdit>

class TMemo : public QTextEdit
{
    Q_OBJECT

public:
    TMemo(QWidget* parent, const QString& name);

    // The text, one memo line per line of it, laid out with its lines
    // linePitch pixels apart and sideMargin pixels kept free left and right.
    void SetLines(const QString& text, int linePitch, int sideMargin);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The frame that the help and information dialogs share: a fixed dialog frame
// with a close box only, the face colour and the form font, a client area of
// fixed size, and a place in the middle of the whole desktop each time the
// dialog is shown.
#pragma once

#include <QDialog>

class TDialogForm : public QDialog
{
    Q_OBJECT

public:
    // No parent: a dialog opened from the menu belongs to no window.
    TDialogForm(const QString& name, const QString& caption, int clientWidth, int clientHeight);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

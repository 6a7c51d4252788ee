#include "toolkit/controls/TDialogForm.h"

#include "toolkit/look/SystemLook.h"
#include "toolkit/platform/FixedSize.h"
#include "toolkit/platform/WindowPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>

TDialogForm::TDialogForm(const QString& name, const QString& caption, int clientWidth,
                         int clientHeight)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(clientWidth, clientHeight);
    setSizeGripEnabled(false);
    KeepFixedSize(this);

    FillBackground(this, clBtnFace);
    SetControlColor(this, QPalette::WindowText, clWindowText);
    setFont(FormFont());
}

void TDialogForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After QDialog's own placement, which would centre on the main window:
    // these dialogs stand in the middle of the desktop instead, every time.
    // For the window manager they are the dialogs of the window they were
    // opened from, which they keep no hold on.
    if (!event->spontaneous()) {
        StandOver(this, QApplication::activeWindow());
        CentreOnDesktop(this);
    }
}

void TDialogForm::keyPressEvent(QKeyEvent* event)
{
    // QDialog would close on Escape. These dialogs have no cancel key: they
    // close only by their button or their close box.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

#include "dialogs/TDialogForm.h"

#include "toolkit/SystemLook.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

TDialogForm::TDialogForm(const QString& name, const QString& caption, int clientWidth,
                         int clientHeight)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(clientWidth, clientHeight);
    setSizeGripEnabled(false);

    FillBackground(this, clBtnFace);
    SetControlColor(this, QPalette::WindowText, clWindowText);
    setFont(FormFont());
}

void TDialogForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After QDialog's own placement, which would centre on the main window:
    // these dialogs stand in the middle of the desktop instead, every time.
    if (!event->spontaneous())
        CentreOnDesktop();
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

void TDialogForm::CentreOnDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The desktop is the whole virtual screen, across all monitors. The frame
    // counts as part of the window once the window system has told us its size.
    const QRect desktop = screen->virtualGeometry();
    const QSize window = frameGeometry().size();
    const int left = std::max(0, (desktop.width() - window.width()) / 2);
    const int top = std::max(0, (desktop.height() - window.height()) / 2);
    move(desktop.left() + left, desktop.top() + top);
}

#include "toolkit/controls/MainWindowParts.h"

#include "toolkit/look/SystemLook.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

void SizeForClientArea(QMainWindow* window, QSize size)
{
    window->setFixedSize(size.width(), size.height() + MenuBarHeight);
}

QWidget* MakeFixedClientArea(QMainWindow* window, const QString& name, QSize size)
{
    auto* client = new QWidget(window);
    client->setObjectName(name);
    client->setFixedSize(size);
    client->setAutoFillBackground(true);
    window->setCentralWidget(client);
    // The main window's layout sizes the window to its central widget and
    // menu bar; fixed, it keeps the window at that size.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return client;
}

void ShowClientAreaAndMenuBar(QMainWindow* window)
{
    // Each shown on its own would lay the window out at once (Qt activates
    // the layouts of a shown child's parents), the first of them without the
    // other: the window would take the client area's height for a moment.
    QLayout* layout = window->layout();
    layout->setEnabled(false);
    window->centralWidget()->show();
    window->menuBar()->show();
    layout->setEnabled(true);
    layout->activate();
}

QMenuBar* MakeMenuBarInWindow(QMainWindow* window, const QString& name)
{
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(name);
    // Some desktops take a main window's menu bar into a bar of their own.
    // The client area is measured from below the bar, and the Alt keys must
    // reach it, so it stays in the window.
    bar->setNativeMenuBar(false);
    return bar;
}

QStatusBar* MakeStatusBar(QWidget* parent, const QString& name)
{
    // Not the main window's own status bar: that one Qt fills with the status
    // tips of whatever is under the pointer, by rules of its own.
    auto* bar = new QStatusBar(parent);
    bar->setObjectName(name);
    bar->setSizeGripEnabled(false);
    // The status bar starts empty, and a font of its own is one more for Qt
    // to load before the window shows: it takes it with its first message.
    QObject::connect(
        bar, &QStatusBar::messageChanged, bar, [bar] { bar->setFont(StatusBarFont()); },
        Qt::SingleShotConnection);
    return bar;
}

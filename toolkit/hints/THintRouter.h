// Routes hints to the status bar.
//
// Normally the status bar shows the hint of the control under the mouse
// pointer, or of its nearest parent that has one, or nothing. A control with
// a hint of its own that the keyboard focus reaches shows that hint, until
// the pointer moves or the focus leaves it. While a menu is open the status
// bar shows the hint of the highlighted item instead, and it is emptied when
// the menu closes.
//
// Everything follows events: the pointer entering, leaving or moving over a
// widget, the menus' highlight, show and hide notifications. Nothing polls, so
// an idle program costs nothing.
//
// While a modal dialog is open, Qt hands the pointer's events over the
// blocked main window to no one; yet its controls still show their hints
// there, from the window system's own pointer events (TNativePointerWatch).
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

class QAction;
class QEvent;
class QMenu;
class QMenuBar;
class QStatusBar;
class QWidget;

class THintRouter : public QObject
{
    Q_OBJECT

public:
    // Watches the pointer over every window of the program.
    explicit THintRouter(QStatusBar* statusBar);
    ~THintRouter() override;

    // Takes in the menu bar and all its menus. Call once they are built.
    void WatchMenuBar(QMenuBar* menuBar);

    // Shows the hint for the pointer over that widget (none: outside the
    // program's windows). This is what the pointer events come down to.
    void PointerOver(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchMenu(QMenu* menu, QMenu* parentMenu);
    bool MenuIsOpen() const;
    void FocusMoved(const QWidget* from, const QWidget* to);
    void PointerMoved();
    void PointerMovedTo(const QPoint& globalPosition);
    bool SeenBefore(const QEvent* event);
    void Show(const QString& hint);

    QStatusBar* statusBar;
    QMenuBar* menuBar = nullptr;
    bool menuOpen = false;

    // The last pointer event looked at.
    struct TPointerStep
    {
        int type = 0;
        quint64 timestamp = 0;
        QPointF globalPosition;
        bool operator==(const TPointerStep&) const = default;
    };
    TPointerStep lastStep;

    // The widget last pointed at and its effective hint, good while no hint
    // is given anew: a move or a click over the same control finds its hint
    // without looking up its parents' properties again.
    QPointer<const QWidget> pointed;
    unsigned pointedHintsGiven = 0;
    QString pointedHint;
};

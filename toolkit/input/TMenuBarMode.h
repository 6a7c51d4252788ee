// The menu bar's keyboard mode, kept to what users of classic menus expect.
//
// Alt, or Escape out of an open menu, leaves the bar with the keyboard focus
// and an item highlighted: that is its keyboard mode. Outside it the bar
// holds no focus, so the keys act at once on the window's control that had
// the focus last (at first, and when that one can no longer take it, the
// window's "home", here the tab row): after a menu closed however it closed,
// after a dialog closed, after the window was activated again. Qt's bar gives the
// focus back to whatever had it when its keyboard mode began, and if the
// mode began anew while the bar itself had the focus (Alt+M after Escape
// out of a menu), that is the bar: it would keep the focus invisibly and
// carry out an item on a Return much later.
//
// A click anywhere else in the window ends the keyboard mode; the click
// still does what it does.
//
// A menu opened by a press on the bar and a release on one of its items
// chooses the item however soon the release comes: Qt chooses nothing when
// the pointer seems not to have moved since the menu opened, and it takes
// where the pointer is at the moment the menu opens for that, which for a
// quick hand or a machine is already the item. A release off the menu and
// off the bar's item then closes the menu as a slow one would.
#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QMouseEvent;
class QWidget;

class TMenuBarMode : public QObject
{
    Q_OBJECT

public:
    // Both live in the same window, and outlive this object.
    TMenuBarMode(QMenuBar* bar, QWidget* home);
    ~TMenuBarMode() override;

    // The bar is worked from the keyboard: it has the focus and an item is
    // highlighted.
    static bool InKeyboardMode(const QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A release in an open menu of the bar after a press on the bar: true
    // when it was taken care of here.
    bool ReleaseAfterPressOnBar(QObject* watched, const QMouseEvent* release);
    void ReturnFocusLater();
    void ReturnFocus();

    // The bar and the home control, or null once either is gone or on its
    // way out. The filter sees every event of the application, also those
    // that a window sends while it is being destroyed: by then the objects
    // are no longer of their own class, so they are kept as plain objects
    // and asked for their class each time.
    QMenuBar* Bar() const;
    QWidget* Home() const;
    // Where the keys go outside the keyboard mode.
    QWidget* Keys() const;

    QPointer<QObject> bar;
    QPointer<QObject> home;
    QPointer<QObject> lastFocus; // the window's last focus other than the bar
    bool returnQueued = false;
    bool pressedOnBar = false; // the left button is held since a press on the bar
};

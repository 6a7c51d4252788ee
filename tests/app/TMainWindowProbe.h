// Looks at the main window the way its user does: controls by their form
// names, the reading line as it stands on the screen, clicks on named panels
// and tabs.
//
// The window makes the grid of a tab when the tab first comes to the front.
// Find looks for a control that is not there yet on the other tabs as well,
// by having every grid made (MakeAllGrids), as a user who had looked at every
// tab would find them. Tests that click or point at a selector on another
// tab bring its tab to the front as the user would.
//
// Find never returns null. A control that is not there (renamed in the
// window, or mistyped in a test) fails the test that asked for it, naming the
// control and the test's line, and that test goes on with a stand-in; the
// other tests of the program run as ever. A tab that ClickTab does not find
// fails the test likewise. Why Find does not stop the test at once: a Qt Test
// function ends only by returning from it (as QVERIFY does), an exception
// thrown out of it ends the whole program rather than the one test, and a
// QVERIFY after every Find would stand on most lines of every test and could
// not reach the probe's own helpers. So Find marks the test failed itself
// (QTest::qFail) and hands back a real, hidden control of the type asked for,
// made in the window under the name asked for: whatever the rest of the test
// does with it is an ordinary call on a live object of that type, never a
// null dereference, and it goes with the window at the test's end. Checks
// that then go wrong are reported after the first failure, the one that
// names the control.
//
// Before it makes the window, the probe installs the application-wide event
// filters as main() does.
#pragma once

#include "app/TMain.h"
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TPageControl.h"
#include "toolkit/controls/TPanel.h"
#include "toolkit/input/TClickTracker.h"
#include "toolkit/look/ProgramLook.h"
#include "toolkit/look/SystemColors.h"

#include <QApplication>
#include <QPointer>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>

#include <memory>
#include <source_location>
#include <type_traits>

class TMainWindowProbe
{
public:
    TMainWindowProbe()
    {
        RepaintWindowlessControlsOnExpose();
        window = std::make_unique<TMain>();
        window->show();
        window->activateWindow();
    }

    bool Ready() const { return QTest::qWaitForWindowActive(window.get()); }

    TMain& Window() const { return *window; }

    template <class T = QWidget>
    T* Find(const QString& name,
            std::source_location caller = std::source_location::current()) const
    {
        T* found = window->findChild<T*>(name);
        if (!found) {
            MakeAllGrids();
            found = window->findChild<T*>(name);
        }
        if (found)
            return found;
        Fail(QStringLiteral("no control named %1").arg(name), caller);
        return StandIn<T>(name);
    }

    // Brings every tab to the front from code, which raises no change
    // notification and so leaves the reading as it is, and then puts back
    // the tab that was in front and the keyboard focus.
    void MakeAllGrids() const
    {
        auto* pages = window->findChild<TPageControl*>(QStringLiteral("PageControl1"));
        if (!pages)
            return; // what was looked for is not found, and Find says so
        QWidget* front = pages->currentWidget();
        const QPointer<QWidget> focus = QApplication::focusWidget();
        for (int page = 0; page < pages->count(); ++page)
            pages->SetActivePage(pages->widget(page));
        pages->SetActivePage(front);
        if (focus && focus != QApplication::focusWidget())
            focus->setFocus(Qt::OtherFocusReason);
    }

    QString Caption(const QString& label,
                    std::source_location caller = std::source_location::current()) const
    {
        return Find<TLabel>(label, caller)->Caption();
    }

    // The value as it reads on the screen: the slot labels stand at fixed
    // places, so a slot holding a blank shows nothing and takes no room.
    QString Line() const
    {
        QString line = Caption(QStringLiteral("Label1"));
        for (const char* slot : {"Label10", "Label5", "Label2", "Label6", "Label3", "Label4"}) {
            const QString text = Caption(QString::fromLatin1(slot));
            if (!text.trimmed().isEmpty())
                line += text;
        }
        return line;
    }

    TColor MarkerColor(const QString& marker,
                       std::source_location caller = std::source_location::current()) const
    {
        return Find<TPanel>(marker, caller)->Color();
    }

    QString StatusText() const
    {
        return Find<QStatusBar>(QStringLiteral("StatusBar1"))->currentMessage();
    }

    QTabBar* TabRow() const { return Find<TPageControl>(QStringLiteral("PageControl1"))->tabBar(); }

    QString TabInFront() const
    {
        const QWidget* front = Find<TPageControl>(QStringLiteral("PageControl1"))->currentWidget();
        return front ? front->objectName() : QString();
    }

    void ClickTab(const QString& caption,
                  std::source_location caller = std::source_location::current()) const
    {
        QTabBar* tabs = TabRow();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == caption) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                return;
            }
        }
        Fail(QStringLiteral("no tab %1").arg(caption), caller);
    }

    void ClickPanel(const QString& name,
                    std::source_location caller = std::source_location::current()) const
    {
        QTest::mouseClick(Find<TPanel>(name, caller), Qt::LeftButton);
    }

    void Choose(const QString& menuItem,
                std::source_location caller = std::source_location::current()) const
    {
        Find<QAction>(menuItem, caller)->trigger();
    }

private:
    static void Fail(const QString& what, const std::source_location& caller)
    {
        QTest::qFail(what.toUtf8().constData(), caller.file_name(), int(caller.line()));
    }

    // A hidden control of that type and name in the window: the toolkit's
    // controls take their name as they are made, Qt's get it after.
    template <class T> T* StandIn(const QString& name) const
    {
        T* standIn = nullptr;
        if constexpr (std::is_constructible_v<T, QWidget*, const QString&>)
            standIn = new T(window.get(), name);
        else
            standIn = new T(window.get());
        standIn->setObjectName(name);
        return standIn;
    }

    std::unique_ptr<TMain> window;
};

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

    template <class T = QWidget> T* Find(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        if (!found) {
            MakeAllGrids();
            found = window->findChild<T*>(name);
        }
        if (!found)
            qWarning("no control named %s", qPrintable(name));
        return found;
    }

    // Brings every tab to the front from code, which raises no change
    // notification and so leaves the reading as it is, and then puts back
    // the tab that was in front and the keyboard focus.
    void MakeAllGrids() const
    {
        auto* pages = window->findChild<TPageControl*>(QStringLiteral("PageControl1"));
        QWidget* front = pages->currentWidget();
        const QPointer<QWidget> focus = QApplication::focusWidget();
        for (int page = 0; page < pages->count(); ++page)
            pages->SetActivePage(pages->widget(page));
        pages->SetActivePage(front);
        if (focus && focus != QApplication::focusWidget())
            focus->setFocus(Qt::OtherFocusReason);
    }

    QString Caption(const QString& label) const { return Find<TLabel>(label)->Caption(); }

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

    TColor MarkerColor(const QString& marker) const { return Find<TPanel>(marker)->Color(); }

    QString StatusText() const
    {
        return Find<QStatusBar>(QStringLiteral("StatusBar1"))->currentMessage();
    }

    QTabBar* TabRow() const { return Find<TPageControl>(QStringLiteral("PageControl1"))->tabBar(); }

    QString TabInFront() const
    {
        return Find<TPageControl>(QStringLiteral("PageControl1"))->currentWidget()->objectName();
    }

    void ClickTab(const QString& caption) const
    {
        QTabBar* tabs = TabRow();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == caption) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                return;
            }
        }
        qWarning("no tab %s", qPrintable(caption));
    }

    void ClickPanel(const QString& name) const
    {
        QTest::mouseClick(Find<TPanel>(name), Qt::LeftButton);
    }

    void Choose(const QString& menuItem) const { Find<QAction>(menuItem)->trigger(); }

private:
    std::unique_ptr<TMain> window;
};

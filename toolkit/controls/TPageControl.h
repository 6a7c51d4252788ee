// A page control: one row of tabs over a stack of pages (tab sheets).
//
// Its change notification tells of the user's changes only: a click on
// another tab, the arrow keys on the focused tab row, Ctrl+Tab and
// Ctrl+Shift+Tab (both wrapping around). A page brought to the front from
// code with SetActivePage raises nothing, and neither does a click on the tab
// already in front. QTabWidget reports every change alike, so the difference
// is kept here.
//
// A page may be filled on demand: its controls are made the first time it
// comes to the front, so that a window with many pages starts as fast as one
// with a single page.
//
// When the page in front changes, the tab row takes the keyboard focus if a
// control on the old page had it (Ctrl+Tab from there, or a change from
// code); Qt would pass it into the new page.
//
// QTabWidget hears Ctrl+Tab only from its own tab row and pages. A window
// whose other controls take the keyboard too hands the keys over with
// TurnPagesFromWindow, so that they turn the pages wherever the keyboard is.
#pragma once

#include <QString>
#include <QTabWidget>

#include <functional>
#include <utility>
#include <vector>

class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    TPageControl(QWidget* parent, const QString& name);

    // Appends a tab sheet with that object name and tab caption. A fill, when
    // given, makes the sheet's controls just before the sheet first comes to
    // the front (at once for the first sheet, which is in front from the start).
    QWidget* AddPage(const QString& name, const QString& caption,
                     std::function<void(QWidget*)> fill = {});

    void SetActivePage(QWidget* page);

    void SetOnChange(std::function<void()> handler);

    // Ctrl+Tab and Ctrl+Shift+Tab pressed anywhere in the window bring the
    // next or the previous page to the front, as from the tab row, and put
    // the keyboard on the tab row.
    void TurnPagesFromWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TabChanged();
    void FocusTabsIfOnPage();
    void Fill(QWidget* page);
    static bool IsPageTurnKey(const QKeyEvent* event);

    QWidget* keysWindow = nullptr;
    bool changingFromCode = false;
    std::vector<std::pair<QWidget*, std::function<void(QWidget*)>>> pendingFills;
    std::function<void()> onChange;
};

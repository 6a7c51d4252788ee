// A page control: one row of tabs over a stack of pages (tab sheets).
//
// Its change notification tells of the user's changes only: a click on
// another tab, the arrow keys on the focused tab row, Ctrl+Tab and
// Ctrl+Shift+Tab (both wrapping around). A page brought to the front from
// code with SetActivePage raises nothing, and neither does a click on the tab
// already in front. QTabWidget reports every change alike, so the difference
// is kept here.
#pragma once

#include <QString>
#include <QTabWidget>

#include <functional>

class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    TPageControl(QWidget* parent, const QString& name);

    // Appends a tab sheet with that object name and tab caption.
    QWidget* AddPage(const QString& name, const QString& caption);

    QWidget* ActivePage() const { return currentWidget(); }
    void SetActivePage(QWidget* page);

    void SetOnChange(std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TabChanged();

    bool changingFromCode = false;
    std::function<void()> onChange;
};

// The colour selector grids of the main window: one tab sheet of the page
// control per band count, each with one column per band, a header above the
// column and a selector panel for every colour the band takes (the tables
// are in GridLayout.h).
//
// Each selector is a radio button in its band's group, checked while the
// reading shows its colour on the band's marker; a selector shows nothing
// else of the reading. The arrows, Home and End move the keyboard through a
// grid, and Space and Enter click the selector with the keyboard on it. One
// selector of each grid is its tab stop, where Tab into the grid lands.
#pragma once

#include "app/GridLayout.h"
#include "reading/Reading.h"

#include <array>
#include <functional>

class QWidget;
class TPageControl;
class TPanel;

class TSelectorGrids
{
public:
    using TSelectorHandler = std::function<void(const TSelector& selector)>;

    // Adds one tab sheet per band count to the page control, 3 bands first.
    // A grid is made when its tab first comes to the front, the first one at
    // once. A click on a selector calls onClick with that selector. The
    // checked state follows the reading, which outlives the grids.
    TSelectorGrids(TPageControl* pages, const TReading& reading, TSelectorHandler onClick);

    TSelectorGrids(const TSelectorGrids&) = delete;
    TSelectorGrids& operator=(const TSelectorGrids&) = delete;

    QWidget* Sheet(int bandCount) const;
    int BandCountInFront() const;

    // The grids made from now on come before this control in the tab order.
    void PutBefore(QWidget* next);

    // A grid afresh after the reset of its band count: the selectors of the
    // grid in front show what the reading holds, and Tab into the grid lands
    // on the first colour of band 1.
    void Reset(int bandCount);

    // After a colour was chosen for a band: the selectors of the grid in
    // front show what the reading holds, and Tab into the chosen colour's
    // grid lands on the colour chosen in the band the keyboard last visited
    // there. With the keyboard in that grid already, the stop stays where
    // the keyboard is.
    void ShowChoice(const TSelector& choice);

private:
    void CreateGrid(QWidget* sheet, const TGridTab& tab);
    bool SelectorKeyDown(const TSelector& selector, int key);
    TPanel* SelectorPanel(const TSelector& selector) const;
    TSelector GridStop(int bandCount) const;
    void SetGridStop(const TSelector& stop);
    void FocusSelector(const TSelector& selector);
    bool GridHasFocus(int bandCount) const;
    void ShowChoices();

    TPageControl* pages;
    const TReading& reading;
    TSelectorHandler onClick;
    QWidget* nextInTabOrder = nullptr;
    // The tab sheet of each band count (3 bands first), and the panel of
    // each selector in the order of the Selectors table, none until its grid
    // is made.
    std::array<QWidget*, GridTabs.size()> sheets{};
    std::array<TPanel*, SelectorCount> selectorPanels{};
};

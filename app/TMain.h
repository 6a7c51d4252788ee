// The main window: the reading display at the top, below it one tab of colour
// selectors per band count, the menu, the status bar with the hints and the
// two links to the author.
//
// The window holds the one reading of the program and shows every write to it
// at once. The band count in force is the tab in front; nothing else keeps it.
#pragma once

#include "app/GridLayout.h"
#include "reading/Reading.h"

#include <QMainWindow>

#include <array>
#include <optional>

class QAction;
class TAccessibleNameFollower;
class TAnnouncement;
class THintRouter;
class TLabel;
class TPageControl;
class TPanel;
class TReadOnlyText;

class TMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMain(QWidget* parent = nullptr);

private:
    void CreateWindowFrame();
    void CreateClientArea();
    void CreateReadingPanel();
    void CreateGrids();
    void CreateGrid(QWidget* sheet, const TGridTab& tab);
    void CreateReadingLabels();
    void CreateMarkers();
    void CreateReadingLine();
    void CreateStatusBar();
    void CreateLinks();
    void CreateMenu();
    void BindReading();

    // Event handlers, one per handled control event.
    void PageControl1Change();
    void N3prouky1Click();
    void N4prouky1Click();
    void N5prouk1Click();
    void N6prouk1Click();
    void Konec1Click();
    void Nvodkpouit1Click();
    void Hodnotaseznakem1Click();
    void HodnotaseznakyPPMC1Click();
    void Oprogramu2Click();
    void Label8Click();
    void Label9Click();
    void SelectorClick(const TSelector& selector);
    bool SelectorKeyDown(const TSelector& selector, int key);

    // Part of the band-count handlers: the tab of a band count to the front,
    // the reset, and the menu items in line with the tab.
    void ChooseBandCount(int bandCount);
    void ResetForBandCount(int bandCount);
    void EnableBandCountItems(int bandCountInFront);
    int BandCountInFront() const;

    // The keyboard in a grid: one selector is its tab stop, where Tab into
    // the grid lands; the arrows move the focus and the stop with it.
    TPanel* SelectorPanel(const TSelector& selector) const;
    TSelector GridStop(int bandCount) const;
    void SetGridStop(const TSelector& stop);
    void FocusSelector(const TSelector& selector);
    bool GridHasFocus(int bandCount) const;
    // The selectors of the grid in front show the chosen colours as checked.
    void ShowChoices();

    TReading reading;
    // The band colour each marker shows, band 1 first, as the selectors chose
    // them; none for an empty marker.
    std::array<std::optional<TBandColor>, MarkerCount> markerColors{};

    // The controls by what they show, filled where they are created: the
    // label of each reading slot, the marker of each band (band 1 first),
    // and the tab sheet and menu item of each band count (3 bands first).
    std::array<TLabel*, ReadingSlotCount> slotLabels{};
    std::array<TPanel*, MarkerCount> markers{};
    // The panel of each selector, in the order of the Selectors table; none
    // until its grid is made.
    std::array<TPanel*, SelectorCount> selectorPanels{};
    std::array<QWidget*, GridTabs.size()> bandCountSheets{};
    std::array<QAction*, GridTabs.size()> bandCountItems{};

    QWidget* client = nullptr;
    TPageControl* PageControl1 = nullptr;
    TPanel* Panel45 = nullptr;
    THintRouter* hintRouter = nullptr;
    TReadOnlyText* readingLine = nullptr;
    TAccessibleNameFollower* readingLineName = nullptr;
    TAnnouncement* announcement = nullptr;
};

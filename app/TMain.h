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

class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;
class TAccessibleNameFollower;
class TBevel;
class THintRouter;
class TImage;
class TLabel;
class TLinkLabel;
class TPageControl;
class TPanel;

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

    // Part of the band-count handlers: the tab of a band count to the front,
    // the reset, and the menu items in line with the tab.
    void ChooseBandCount(int bandCount);
    void EnableBandCountItems(int bandCountInFront);
    int BandCountInFront() const;

    TReading reading;

    // The controls by what they show, filled where they are created: the
    // label of each reading slot, the marker of each band (band 1 first),
    // and the tab sheet and menu item of each band count (3 bands first).
    std::array<TLabel*, ReadingSlotCount> slotLabels{};
    std::array<TPanel*, MarkerCount> markers{};
    std::array<QWidget*, GridTabs.size()> bandCountSheets{};
    std::array<QAction*, GridTabs.size()> bandCountItems{};

    QWidget* client = nullptr;
    TBevel* Bevel1 = nullptr;
    TLinkLabel* Label8 = nullptr;
    TLinkLabel* Label9 = nullptr;
    TPageControl* PageControl1 = nullptr;
    TPanel* Panel45 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    THintRouter* hintRouter = nullptr;
    TAccessibleNameFollower* readingName = nullptr;

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label11 = nullptr;
    TImage* Image1 = nullptr;
    TPanel* prvni = nullptr;
    TPanel* druhy = nullptr;
    TPanel* treti = nullptr;
    TPanel* ctvrty = nullptr;
    TPanel* paty = nullptr;
    TPanel* sesty = nullptr;

    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;

    QMenuBar* MainMenu1 = nullptr;
    QMenu* Monosti1 = nullptr;
    QAction* N3prouky1 = nullptr;
    QAction* N4prouky1 = nullptr;
    QAction* N5prouk1 = nullptr;
    QAction* N6prouk1 = nullptr;
    QMenu* Oprogramu1 = nullptr;
    QAction* Nvodkpouit1 = nullptr;
    QMenu* Coznamen1 = nullptr;
    QAction* Hodnotaseznakem1 = nullptr;
    QAction* HodnotaseznakyPPMC1 = nullptr;
    QAction* Oprogramu2 = nullptr;
    QAction* Konec1 = nullptr;
};

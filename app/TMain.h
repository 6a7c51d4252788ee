// The main window: the reading display at the top, below it one tab of colour
// selectors per band count, the menu, the status bar with the hints and the
// two links to the author.
//
// The window holds the one reading of the program and wires the two parts
// that show it: the reading panel shows every write to it at once, and the
// grid in front shows the colours it holds as checked. The band count in
// force is the tab in front; nothing else keeps it.
#pragma once

#include "app/GridLayout.h"
#include "reading/Reading.h"
#include "toolkit/controls/TReadOnlyText.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class THintRouter;
class TPageControl;
class TReadingPanel;
class TSelectorGrids;

class TMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMain(QWidget* parent = nullptr);
    ~TMain() override;

private:
    void CreateWindowFrame();
    void CreateContents();
    void CreateClientArea();
    void CreateLinks();
    void CreateStatusBar();
    void CreateMenu();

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

    // A band count as the band-count items choose it: its tab to the front,
    // the reset, and the menu items in line with the tab.
    void ChooseBandCount(int bandCount);
    void ResetForBandCount(int bandCount);
    void EnableBandCountItems(int bandCountInFront);

    // A colour for a band of the band count in front, however it was chosen:
    // the reading takes it, the grid shows it checked, and a screen reader
    // is told the new reading line.
    // A value applied holds the announcement until its last band is in.
    void ChooseBand(int bandCount, int band, TBandColor color, bool announce = true);

    // A value as text, typed or pasted: the bands that show it are chosen,
    // on the tab in front where it can show them, else on the fewest bands
    // that can. Text that no bands show changes nothing and says why. True
    // when the value was applied.
    TEditVerdict ApplyValue(const QString& text);
    TEditVerdict Refuse(const TValueRefusal& refusal);
    void PasteValue();

    TReading reading;
    std::unique_ptr<TSelectorGrids> grids;
    std::unique_ptr<TReadingPanel> readingPanel;
    // The band-count item of each band count, 3 bands first.
    std::array<QAction*, GridTabs.size()> bandCountItems{};

    QWidget* client = nullptr;
    TPageControl* PageControl1 = nullptr;
    THintRouter* hintRouter = nullptr;
};

#include "app/TSelectorGrids.h"

#include "toolkit/controls/TGroup.h"
#include "toolkit/controls/TPageControl.h"
#include "toolkit/controls/TPanel.h"
#include "toolkit/controls/Utf8.h"
#include "toolkit/language/Language.h"
#include "toolkit/hints/Hint.h"
#include "toolkit/look/SystemLook.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace {

// The keys that move the focus in a grid.
struct TGridKeyRow
{
    int key;
    TGridKey move;
};

constexpr std::array<TGridKeyRow, 6> GridKeyRows{{
    {Qt::Key_Up, gkUp},
    {Qt::Key_Down, gkDown},
    {Qt::Key_Left, gkLeft},
    {Qt::Key_Right, gkRight},
    {Qt::Key_Home, gkHome},
    {Qt::Key_End, gkEnd},
}};

// The keys that choose the focused colour, as a click does.
constexpr std::array<int, 3> ChooseKeys{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};

std::size_t PageOf(int bandCount)
{
    return static_cast<std::size_t>(bandCount - MinBandCount);
}

} // namespace

TSelectorGrids::TSelectorGrids(TPageControl* pages, const TReading& reading,
                               TSelectorHandler onClick)
    : pages(pages), reading(reading), onClick(std::move(onClick))
{
    // Tabs in band-count order, which is not the order of the sheet names.
    for (std::size_t page = 0; page < GridTabs.size(); ++page) {
        const TGridTab& tab = GridTabs[page];
        // A grid is made when its tab first comes to the front: until then
        // nobody can see or click it, and the window starts sooner.
        sheets[page] = pages->AddPage(FromUtf8(tab.sheetName),
                                      FromUtf8(TabCaption(tab.bandCount, ProgramWording())),
                                      [this, &tab](QWidget* sheet) { CreateGrid(sheet, tab); });
    }
    pages->SetActivePage(sheets[0]);
}

QWidget* TSelectorGrids::Sheet(int bandCount) const
{
    return sheets[PageOf(bandCount)];
}

int TSelectorGrids::BandCountInFront() const
{
    return GridTabs[static_cast<std::size_t>(pages->currentIndex())].bandCount;
}

void TSelectorGrids::PutBefore(QWidget* next)
{
    nextInTabOrder = next;
}

void TSelectorGrids::CreateGrid(QWidget* sheet, const TGridTab& tab)
{
    const QFont headerFont = FormFont(true); // one font shared by the headers
    for (int band = 1; band <= tab.bandCount; ++band) {
        auto* header = new TPanel(sheet, FromUtf8(tab.headerNames[band - 1]));
        header->setGeometry(tab.columnLefts[band - 1], HeaderTop, tab.columnWidth, HeaderHeight);
        header->setFont(headerFont);
        header->SetBevel(bvRaised);
        header->SetCaption(FromUtf8(HeaderCaption(band, ProgramWording())));
    }

    // One group per band, named as its header, over its column from the top
    // of the first colour's row to the bottom of the last's.
    const int groupTop = SelectorTop(bcBlack);
    const int groupBottom = SelectorTop(bcSilver) + SelectorHeight;
    std::array<TGroup*, MaxBandCount> groups{};
    for (int band = 1; band <= tab.bandCount; ++band) {
        auto* group = new TGroup(sheet, QStringLiteral("Group%1").arg(band),
                                 FromUtf8(HeaderCaption(band, ProgramWording())));
        group->setGeometry(tab.columnLefts[band - 1], groupTop, tab.columnWidth,
                           groupBottom - groupTop);
        groups[static_cast<std::size_t>(band - 1)] = group;
    }

    // The selectors are data: the table names each panel with its band count,
    // band and colour, and one handler serves them all. Each is a radio
    // button named by its colour (its caption), a member of its band's group.
    TPanel* last = nullptr;
    for (const TSelector& selector : SelectorsOf(tab.bandCount)) {
        auto* panel = new TPanel(sheet, QString::fromStdString(PanelName(PanelNumber(selector))));
        panel->setGeometry(tab.columnLefts[selector.band - 1], SelectorTop(selector.color),
                           tab.columnWidth, SelectorHeight);
        panel->SetColor(BandColorValue(selector.color));
        panel->SetCaption(FromUtf8(BandColorName(selector.color, ProgramWording())));
        panel->SetCaptionColor(BandCaptionColor(selector.color));
        panel->SetBevel(bvRaised);
        panel->setCursor(Qt::CrossCursor);
        SetHint(panel, FromUtf8(SelectorHint(selector.band, ProgramWording())));
        panel->SetOnClick([this, selector](QObject*) { onClick(selector); });
        panel->SetCheckable(true);
        panel->SetOnKeyDown([this, selector](int key) { return SelectorKeyDown(selector, key); });
        groups[static_cast<std::size_t>(selector.band - 1)]->AddMember(panel);
        selectorPanels[SelectorIndex(selector)] = panel;
        last = panel;
    }
    SetGridStop(GridStart(tab.bandCount));
    if (nextInTabOrder)
        PutInTabOrder(last, nextInTabOrder);
}

// The keys of a focused selector: the arrows, Home and End move the focus in
// its grid, Space and Enter click it.
bool TSelectorGrids::SelectorKeyDown(const TSelector& selector, int key)
{
    for (const TGridKeyRow& row : GridKeyRows) {
        if (row.key == key) {
            FocusSelector(GridKeyTarget(selector, row.move, ChoicesOf(reading)));
            return true;
        }
    }
    if (std::find(ChooseKeys.begin(), ChooseKeys.end(), key) != ChooseKeys.end()) {
        SelectorPanel(selector)->Click();
        return true;
    }
    return false;
}

void TSelectorGrids::Reset(int bandCount)
{
    ShowChoices();
    SetGridStop(GridStart(bandCount));
}

void TSelectorGrids::ShowChoice(const TSelector& choice)
{
    ShowChoices();
    // From the keys, the focus is on the chosen colour already.
    if (!GridHasFocus(choice.bandCount))
        SetGridStop(GridEntry(GridStop(choice.bandCount), ChoicesOf(reading)));
}

TPanel* TSelectorGrids::SelectorPanel(const TSelector& selector) const
{
    const std::size_t index = SelectorIndex(selector);
    return index < selectorPanels.size() ? selectorPanels[index] : nullptr;
}

// These two go through the table in step with the panels, as ShowChoices
// does: looking each selector's panel up would search the table once more
// for every selector, on every click.
TSelector TSelectorGrids::GridStop(int bandCount) const
{
    for (std::size_t index = 0; index < Selectors.size(); ++index) {
        if (Selectors[index].bandCount != bandCount)
            continue;
        if (const TPanel* panel = selectorPanels[index]; panel && panel->TabStop())
            return Selectors[index];
    }
    return GridStart(bandCount);
}

void TSelectorGrids::SetGridStop(const TSelector& stop)
{
    for (std::size_t index = 0; index < Selectors.size(); ++index) {
        const TSelector& selector = Selectors[index];
        if (selector.bandCount != stop.bandCount)
            continue;
        if (TPanel* panel = selectorPanels[index])
            panel->SetTabStop(selector.band == stop.band && selector.color == stop.color);
    }
}

void TSelectorGrids::FocusSelector(const TSelector& selector)
{
    SetGridStop(selector);
    if (TPanel* panel = SelectorPanel(selector))
        panel->setFocus(Qt::OtherFocusReason);
}

bool TSelectorGrids::GridHasFocus(int bandCount) const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && Sheet(bandCount)->isAncestorOf(focus);
}

// The selectors of the grid in front show the colours the reading's markers
// show as checked; those of the other grids show none.
void TSelectorGrids::ShowChoices()
{
    const int bandCount = BandCountInFront();
    const TBandChoices chosen = ChoicesOf(reading);
    for (std::size_t index = 0; index < Selectors.size(); ++index) {
        if (TPanel* panel = selectorPanels[index]) {
            const TSelector& selector = Selectors[index];
            panel->SetChecked(selector.bandCount == bandCount &&
                              chosen[static_cast<std::size_t>(selector.band - 1)] ==
                                  selector.color);
        }
    }
}

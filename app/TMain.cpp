#include "app/TMain.h"

#include "app/AccessibleNames.h"
#include "dialogs/ShowDialog.h"
#include "dialogs/THelpDialog.h"
#include "resources/AuthorLinks.h"
#include "resources/Pictures.h"
#include "toolkit/accessibility/Accessibility.h"
#include "toolkit/accessibility/TAccessibleNameFollower.h"
#include "toolkit/accessibility/TAnnouncement.h"
#include "toolkit/controls/MainWindowParts.h"
#include "toolkit/controls/TBevel.h"
#include "toolkit/controls/TGroup.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLinkLabel.h"
#include "toolkit/controls/TPageControl.h"
#include "toolkit/controls/TPanel.h"
#include "toolkit/controls/TReadOnlyText.h"
#include "toolkit/controls/Utf8.h"
#include "toolkit/hints/Hint.h"
#include "toolkit/hints/THintRouter.h"
#include "toolkit/input/CopyKeys.h"
#include "toolkit/input/MenuKeys.h"
#include "toolkit/input/TMenuBarMode.h"
#include "toolkit/look/SystemLook.h"
#include "toolkit/platform/FixedSize.h"
#include "toolkit/platform/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>

#include <algorithm>
#include <vector>

namespace {

constexpr int ClientWidth = 449;
constexpr int ClientHeight = 516;

QFont ReadingFont()
{
    return MakeFont(QString::fromLatin1(FormFontFamily), 13, true);
}

// The labels of the reading line on Panel45, in creation order: the fixed
// "R= " (no slot) and one label per slot of the reading.
struct TReadingLabelRow
{
    const char* name;
    int left;
    std::optional<TReadingSlot> slot;
};

constexpr std::array<TReadingLabelRow, 9> ReadingLabelRows{{
    {"Label1", 104, std::nullopt},
    {"Label3", 160, rsDigitC},
    {"Label4", 176, rsUnit},
    {"Label5", 136, rsCommaAB},
    {"Label6", 152, rsCommaBC},
    {"Label7", 288, rsTolerance},
    {"Label10", 128, rsDigitA},
    {"Label2", 144, rsDigitB},
    {"Label11", 336, rsTempCoefficient},
}};

constexpr int ReadingLabelTop = 8;

// The band markers over the resistor picture, band 1 first.
struct TMarkerRow
{
    const char* name;
    int left;
};

constexpr std::array<TMarkerRow, MarkerCount> MarkerRows{{
    {"prvni", 112},
    {"druhy", 152},
    {"treti", 192},
    {"ctvrty", 232},
    {"paty", 272},
    {"sesty", 328},
}};

constexpr int MarkerTop = 40;
constexpr int MarkerWidth = 33;
constexpr int MarkerHeight = 41;

// The reading line as one read-only text for the keyboard: laid over the
// labels, from two pixels left of "R= " to two short of the panel's right
// edge, two pixels above and below the labels.
constexpr int ReadingLineLeft = 102;
constexpr int ReadingLineTop = ReadingLabelTop - 2;
constexpr int ReadingLineRightMargin = 2;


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

static_assert(std::tuple_size_v<TBandChoices> == MarkerCount);

} // namespace

TMain::TMain(QWidget* parent) : QMainWindow(parent)
{
    CreateWindowFrame();
    CreateClientArea();
    CreateMenu();
    BindReading();
    AddCopyKeys(this, [this] { return QString::fromStdString(ReadingLineText(reading)); });
    adjustSize();
    KeepFixedSize(this);
    CentreOnDesktop(this);
}

void TMain::CreateWindowFrame()
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("  Odpornik"));
    setWindowIcon(QIcon(QPixmap::fromImage(IconPicture())));
    // A fixed border: minimise and close, no maximise, no help.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

void TMain::CreateClientArea()
{
    client = MakeFixedClientArea(this, QStringLiteral("ClientArea"), {ClientWidth, ClientHeight});

    // In creation order: where two overlap, the later one lies on top.
    auto* bevel = new TBevel(client, QStringLiteral("Bevel1"));
    bevel->setGeometry(0, 0, ClientWidth, 9);
    CreateLinks();

    PageControl1 = new TPageControl(client, QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 112, 433, 361);
    CreateGrids();
    PageControl1->SetOnChange([this] { PageControl1Change(); });
    // Also from the reading line, which is not on the pages.
    PageControl1->TurnPagesFromWindow();
    // The keyboard focus is on the tab row from the first activation on.
    PageControl1->setFocus();

    CreateReadingPanel();
    CreateStatusBar();
}

void TMain::CreateLinks()
{
    TLinkLabel* web = MakeAuthorLink(client, QStringLiteral("Label8"), alWebPage, 248, 480);
    SetHint(web, AuthorLinkHint(alWebPage));
    web->SetOnClick([this](QObject*) { Label8Click(); });

    TLinkLabel* mail = MakeAuthorLink(client, QStringLiteral("Label9"), alMail, 56, 480);
    SetHint(mail, AuthorLinkHint(alMail));
    mail->SetOnClick([this](QObject*) { Label9Click(); });
}

void TMain::CreateReadingPanel()
{
    Panel45 = new TPanel(client, QStringLiteral("Panel45"));
    Panel45->setGeometry(0, 8, ClientWidth, 105);
    CreateReadingLabels();

    auto* picture = new TImage(Panel45, QStringLiteral("Image1"));
    picture->setGeometry(8, 32, 433, 65);
    picture->SetPictureMaker(ResistorPicture);
    // Made after "R= " and the last digit, before the other labels: that is
    // the stacking order of the form.
    picture->stackUnder(slotLabels[rsUnit]);
    // The markers on it tell what it shows.
    picture->SetExposed(false);

    // Last, so that the markers lie over the picture.
    CreateMarkers();
    CreateReadingLine();
}

void TMain::CreateReadingLabels()
{
    const QFont font = ReadingFont(); // one font shared by all the labels
    for (const TReadingLabelRow& row : ReadingLabelRows) {
        auto* label = new TLabel(Panel45, QString::fromLatin1(row.name));
        // The read-only text laid over them reads the line as a whole.
        label->SetExposed(false);
        label->setFont(font);
        SetControlColor(label, QPalette::WindowText, clWindowText);
        label->move(row.left, ReadingLabelTop);
        label->AdjustSize();
        if (row.slot)
            slotLabels[*row.slot] = label;
        else
            label->SetCaption(FromUtf8(ReadingLineStart));
    }
}

void TMain::CreateMarkers()
{
    for (std::size_t band = 0; band < MarkerRows.size(); ++band) {
        auto* marker = new TPanel(Panel45, QString::fromLatin1(MarkerRows[band].name));
        marker->setGeometry(MarkerRows[band].left, MarkerTop, MarkerWidth, MarkerHeight);
        markers[band] = marker;
    }
}

void TMain::CreateReadingLine()
{
    // After the grids in the tab order: the grid of the first tab is made
    // already; those made later are put in front of it.
    readingLine = new TReadOnlyText(Panel45, QStringLiteral("ReadingLine"));
    const QRect labels = slotLabels[rsDigitA]->geometry();
    readingLine->setGeometry(ReadingLineLeft, ReadingLineTop,
                             Panel45->width() - ReadingLineRightMargin - ReadingLineLeft,
                             labels.height() + 2 * (ReadingLabelTop - ReadingLineTop));
    announcement = new TAnnouncement(client, QStringLiteral("ReadingAnnouncement"));
}

void TMain::CreateGrids()
{
    // Tabs in band-count order, which is not the order of the sheet names.
    for (std::size_t page = 0; page < GridTabs.size(); ++page) {
        const TGridTab& tab = GridTabs[page];
        // A grid is made when its tab first comes to the front: until then
        // nobody can see or click it, and the window starts sooner.
        bandCountSheets[page] =
            PageControl1->AddPage(FromUtf8(tab.sheetName), FromUtf8(tab.caption),
                                  [this, &tab](QWidget* sheet) { CreateGrid(sheet, tab); });
    }
    PageControl1->SetActivePage(bandCountSheets[0]);
}

void TMain::CreateGrid(QWidget* sheet, const TGridTab& tab)
{
    const QFont headerFont = FormFont(true); // one font shared by the headers
    for (int band = 1; band <= tab.bandCount; ++band) {
        auto* header = new TPanel(sheet, FromUtf8(tab.headerNames[band - 1]));
        header->setGeometry(tab.columnLefts[band - 1], HeaderTop, tab.columnWidth, HeaderHeight);
        header->setFont(headerFont);
        header->SetBevel(bvRaised);
        header->SetCaption(QString::fromStdString(HeaderCaption(band)));
    }

    // One group per band, named as its header, over its column from the top
    // of the first colour's row to the bottom of the last's.
    const int groupTop = SelectorTop(bcBlack);
    const int groupBottom = SelectorTop(bcSilver) + SelectorHeight;
    std::array<TGroup*, MaxBandCount> groups{};
    for (int band = 1; band <= tab.bandCount; ++band) {
        auto* group = new TGroup(sheet, QStringLiteral("Group%1").arg(band),
                                 QString::fromStdString(HeaderCaption(band)));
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
        panel->SetCaption(FromUtf8(BandColorName(selector.color)));
        panel->SetCaptionColor(BandCaptionColor(selector.color));
        panel->SetBevel(bvRaised);
        panel->setCursor(Qt::CrossCursor);
        SetHint(panel, QString::fromStdString(SelectorHint(selector.band)));
        panel->SetOnClick([this, selector](QObject*) { SelectorClick(selector); });
        panel->SetCheckable(true);
        panel->SetOnKeyDown([this, selector](int key) { return SelectorKeyDown(selector, key); });
        groups[static_cast<std::size_t>(selector.band - 1)]->AddMember(panel);
        selectorPanels[SelectorIndex(selector)] = panel;
        last = panel;
    }
    SetGridStop(GridStart(tab.bandCount));
    // A grid made after the reading line comes before it in the tab order.
    if (readingLine)
        PutInTabOrder(last, readingLine);
}

void TMain::CreateStatusBar()
{
    QStatusBar* statusBar = MakeStatusBar(client, QStringLiteral("StatusBar1"));
    statusBar->setGeometry(0, 497, ClientWidth, 19);
    FillBackground(statusBar, clBtnFace);
    hintRouter = new THintRouter(statusBar);
}

void TMain::CreateMenu()
{
    QMenuBar* bar = MakeMenuBarInWindow(this, QStringLiteral("MainMenu1"));

    // The menu in menu order. An item either opens a submenu or runs its
    // handler; "Konec" is a command on the bar itself, with no menu in
    // between. The band-count items say their band count.
    struct TMenuRow
    {
        const char* parent; // the submenu it is in; null: on the menu bar
        const char* name;
        const char* caption;
        const char* hint;
        void (TMain::*click)(); // null: the item opens a submenu
        int bandCount;
    };
    // clang-format off
    static constexpr TMenuRow rows[] = {
        {nullptr,      "Monosti1",            "Možnosti",                "  Možnosti",                          nullptr,                          0},
        {"Monosti1",   "N3prouky1",           "3 proužky",               "  3 proužky",                         &TMain::N3prouky1Click,           3},
        {"Monosti1",   "N4prouky1",           "4 proužky",               "  4 proužky",                         &TMain::N4prouky1Click,           4},
        {"Monosti1",   "N5prouk1",            "5 proužků",               "  5 proužků",                         &TMain::N5prouk1Click,            5},
        {"Monosti1",   "N6prouk1",            "6 proužků",               "  6 proužků",                         &TMain::N6prouk1Click,            6},
        {nullptr,      "Oprogramu1",          "Pomoc",                   "  Pomoc",                             nullptr,                          0},
        {"Oprogramu1", "Nvodkpouit1",         "Návod k použití",         "  Návod k použití",                   &TMain::Nvodkpouit1Click,         0},
        {"Oprogramu1", "Coznamen1",           "Co znamená ...",          "Co znamená ...",                      nullptr,                          0},
        {"Coznamen1",  "Hodnotaseznakem1",    "Hodnota se znakem %",     "Co znamená hodnota se znakem %",      &TMain::Hodnotaseznakem1Click,    0},
        {"Coznamen1",  "HodnotaseznakyPPMC1", "Hodnota se znaky ppm/°C", "Co znamená hodnota se znaky PPM/°C", &TMain::HodnotaseznakyPPMC1Click, 0},
        {"Oprogramu1", "Oprogramu2",          "O programu",              "  O programu",                        &TMain::Oprogramu2Click,          0},
        {nullptr,      "Konec1",              "Konec",                   "  Konec",                             &TMain::Konec1Click,              0},
    };
    // clang-format on

    std::vector<QMenu*> menus;
    const auto menuNamed = [&menus](const char* name) -> QWidget* {
        for (QMenu* menu : menus) {
            if (menu->objectName() == QLatin1String(name))
                return menu;
        }
        return nullptr;
    };
    for (const TMenuRow& row : rows) {
        QWidget* parent = row.parent ? menuNamed(row.parent) : bar;
        QAction* action = nullptr;
        if (!row.click) {
            auto* menu = new QMenu(QString::fromUtf8(row.caption), parent);
            menu->setObjectName(QString::fromLatin1(row.name));
            menus.push_back(menu);
            action = menu->menuAction();
        } else {
            action = new QAction(QString::fromUtf8(row.caption), this);
            connect(action, &QAction::triggered, this, row.click);
            if (row.bandCount)
                bandCountItems[static_cast<std::size_t>(row.bandCount - MinBandCount)] = action;
        }
        action->setObjectName(QString::fromLatin1(row.name));
        SetHint(action, QString::fromUtf8(row.hint));
        parent->addAction(action);
    }
    EnableBandCountItems(BandCountInFront());

    AssignAccessKeys(bar->actions());
    for (const QMenu* menu : menus)
        AssignAccessKeys(menu->actions());

    hintRouter->WatchMenuBar(bar);
    // Outside the bar's keyboard mode the keys go back where they were, at
    // first the tab row.
    new TMenuBarMode(bar, PageControl1);
}

void TMain::BindReading()
{
    // Every write shows at once in its control; the controls start with
    // what the reading holds now. For assistive technology the reading line
    // reads as a whole and each marker names its colour.
    readingLineName = new TAccessibleNameFollower(
        readingLine, [this] { return QString::fromStdString(ReadingLineText(reading)); });
    reading.SetSlotListener([this](TReadingSlot slot, const std::string& text) {
        slotLabels[slot]->SetCaption(QString::fromStdString(text));
        readingLineName->Changed();
    });
    reading.SetMarkerListener([this](int band, TColor color) {
        const auto index = static_cast<std::size_t>(band - 1);
        markers[index]->SetColor(color);
        SetAccessibleName(markers[index], MarkerAccessibleName(band, markerColors[index]));
    });
    for (int slot = 0; slot < ReadingSlotCount; ++slot) {
        const auto readingSlot = static_cast<TReadingSlot>(slot);
        slotLabels[readingSlot]->SetCaption(QString::fromStdString(reading.Text(readingSlot)));
    }
    for (std::size_t index = 0; index < markers.size(); ++index) {
        const int band = static_cast<int>(index) + 1;
        markers[index]->SetColor(reading.Marker(band));
        SetAccessibleName(markers[index], MarkerAccessibleName(band, markerColors[index]));
        markers[index]->SetExposed(band <= BandCountInFront());
    }
}

void TMain::PageControl1Change()
{
    ResetForBandCount(BandCountInFront());
}

void TMain::N3prouky1Click()
{
    ChooseBandCount(3);
}

void TMain::N4prouky1Click()
{
    ChooseBandCount(4);
}

void TMain::N5prouk1Click()
{
    ChooseBandCount(5);
}

void TMain::N6prouk1Click()
{
    ChooseBandCount(6);
}

void TMain::ChooseBandCount(int bandCount)
{
    // From code: this raises no change notification, so the reset runs once.
    PageControl1->SetActivePage(
        bandCountSheets[static_cast<std::size_t>(bandCount - MinBandCount)]);
    ResetForBandCount(bandCount);
}

void TMain::ResetForBandCount(int bandCount)
{
    markerColors.fill(std::nullopt);
    ResetReading(reading, bandCount);
    EnableBandCountItems(bandCount);
    // Assistive technology sees the markers of this band count only.
    for (std::size_t index = 0; index < markers.size(); ++index)
        markers[index]->SetExposed(static_cast<int>(index) < bandCount);
    ShowChoices();
    // A fresh grid, entered from the tab row, which keeps the focus.
    SetGridStop(GridStart(bandCount));
    PageControl1->setFocus(Qt::OtherFocusReason);
}

void TMain::Konec1Click()
{
    close();
}

void TMain::Nvodkpouit1Click()
{
    ShowDialogModal<TInstruction>();
}

void TMain::Hodnotaseznakem1Click()
{
    ShowDialogModal<TPercentage>();
}

void TMain::HodnotaseznakyPPMC1Click()
{
    ShowDialogModal<TPPM>();
}

void TMain::Oprogramu2Click()
{
    ShowDialogModal<TAbout>();
}

void TMain::Label8Click()
{
    OpenAuthorLink(alWebPage);
}

void TMain::Label9Click()
{
    OpenAuthorLink(alMail);
}

// The click handler of every selector panel (Panel23Click for Panel23 and so
// on): the Selectors table gives each panel its band count, band and colour,
// Panel23 for instance 4 bands, band 3, red.
void TMain::SelectorClick(const TSelector& selector)
{
    // Before the selection paints the marker, so that the marker is named
    // by the colour it then shows.
    markerColors[static_cast<std::size_t>(selector.band - 1)] = selector.color;
    SelectBandColor(reading, selector.bandCount, selector.band, selector.color);
    ShowChoices();
    // Tab into the grid lands on the colour its band chose. From the keys,
    // the focus is there already.
    if (!GridHasFocus(selector.bandCount))
        SetGridStop(GridEntry(GridStop(selector.bandCount), markerColors));
    // Told wherever the focus is, also when the choice was the mouse's.
    announcement->Say(QString::fromStdString(ReadingLineText(reading)));
}

// The keys of a focused selector: the arrows, Home and End move the focus in
// its grid, Space and Enter choose its colour just as a click does.
bool TMain::SelectorKeyDown(const TSelector& selector, int key)
{
    for (const TGridKeyRow& row : GridKeyRows) {
        if (row.key == key) {
            FocusSelector(GridKeyTarget(selector, row.move, markerColors));
            return true;
        }
    }
    if (std::find(ChooseKeys.begin(), ChooseKeys.end(), key) != ChooseKeys.end()) {
        SelectorPanel(selector)->Click();
        return true;
    }
    return false;
}

TPanel* TMain::SelectorPanel(const TSelector& selector) const
{
    const std::size_t index = SelectorIndex(selector);
    return index < selectorPanels.size() ? selectorPanels[index] : nullptr;
}

TSelector TMain::GridStop(int bandCount) const
{
    for (const TSelector& selector : SelectorsOf(bandCount)) {
        if (const TPanel* panel = SelectorPanel(selector); panel && panel->TabStop())
            return selector;
    }
    return GridStart(bandCount);
}

void TMain::SetGridStop(const TSelector& stop)
{
    for (const TSelector& selector : SelectorsOf(stop.bandCount)) {
        if (TPanel* panel = SelectorPanel(selector))
            panel->SetTabStop(selector.band == stop.band && selector.color == stop.color);
    }
}

void TMain::FocusSelector(const TSelector& selector)
{
    SetGridStop(selector);
    if (TPanel* panel = SelectorPanel(selector))
        panel->setFocus(Qt::OtherFocusReason);
}

bool TMain::GridHasFocus(int bandCount) const
{
    const QWidget* sheet = bandCountSheets[static_cast<std::size_t>(bandCount - MinBandCount)];
    const QWidget* focus = QApplication::focusWidget();
    return focus && sheet->isAncestorOf(focus);
}

void TMain::ShowChoices()
{
    const int bandCount = BandCountInFront();
    for (std::size_t index = 0; index < Selectors.size(); ++index) {
        if (TPanel* panel = selectorPanels[index]) {
            const TSelector& selector = Selectors[index];
            panel->SetChecked(selector.bandCount == bandCount &&
                              markerColors[static_cast<std::size_t>(selector.band - 1)] ==
                                  selector.color);
        }
    }
}

void TMain::EnableBandCountItems(int bandCountInFront)
{
    for (std::size_t page = 0; page < GridTabs.size(); ++page)
        bandCountItems[page]->setEnabled(GridTabs[page].bandCount != bandCountInFront);
}

int TMain::BandCountInFront() const
{
    return GridTabs[static_cast<std::size_t>(PageControl1->currentIndex())].bandCount;
}

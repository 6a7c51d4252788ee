#include "app/TMain.h"

#include "app/AccessibleNames.h"
#include "dialogs/ShowDialog.h"
#include "dialogs/TAbout.h"
#include "dialogs/THelpDialog.h"
#include "resources/Pictures.h"
#include "toolkit/accessibility/Accessibility.h"
#include "toolkit/accessibility/TAccessibleNameFollower.h"
#include "toolkit/controls/AuthorLinks.h"
#include "toolkit/controls/TBevel.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLinkLabel.h"
#include "toolkit/controls/TPageControl.h"
#include "toolkit/controls/TPanel.h"
#include "toolkit/hints/Hint.h"
#include "toolkit/hints/THintRouter.h"
#include "toolkit/input/CopyKeys.h"
#include "toolkit/input/MenuKeys.h"
#include "toolkit/input/TMenuBarMode.h"
#include "toolkit/look/SystemLook.h"
#include "toolkit/platform/FixedSize.h"
#include "toolkit/platform/WindowPlacement.h"

#include <QAction>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>

#include <optional>

namespace {

constexpr int ClientWidth = 449;
constexpr int ClientHeight = 516;

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont ReadingFont()
{
    return MakeFont(QStringLiteral("MS Sans Serif"), 13, true);
}

QFont BoldFormFont()
{
    return MakeFont(QStringLiteral("MS Sans Serif"), 11, true);
}

// The labels of the reading line on Panel45, in creation order: the fixed
// "R= " and one label per slot of the reading.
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
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(ClientWidth, ClientHeight);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    // The window is the client area plus the menu bar above it, whatever
    // height the menu bar takes, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // In creation order: where two overlap, the later one lies on top.
    Bevel1 = new TBevel(client, QStringLiteral("Bevel1"));
    Bevel1->setGeometry(0, 0, 449, 9);
    CreateLinks();

    PageControl1 = new TPageControl(client, QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 112, 433, 361);
    CreateGrids();
    PageControl1->SetOnChange([this] { PageControl1Change(); });
    // The only control that takes the keyboard focus, from the first
    // activation on.
    PageControl1->setFocus();

    CreateReadingPanel();
    CreateStatusBar();
}

void TMain::CreateLinks()
{
    Label8 = MakeAuthorLink(client, QStringLiteral("Label8"), alWebPage, 248, 480);
    SetHint(Label8, AuthorLinkHint(alWebPage));
    Label8->SetOnClick([this] { Label8Click(); });

    Label9 = MakeAuthorLink(client, QStringLiteral("Label9"), alMail, 56, 480);
    SetHint(Label9, AuthorLinkHint(alMail));
    Label9->SetOnClick([this] { Label9Click(); });
}

void TMain::CreateReadingPanel()
{
    Panel45 = new TPanel(client, QStringLiteral("Panel45"));
    Panel45->setGeometry(0, 8, 449, 105);
    CreateReadingLabels();
    Label1->SetCaption(QStringLiteral("R= "));

    Image1 = new TImage(Panel45, QStringLiteral("Image1"));
    Image1->setGeometry(8, 32, 433, 65);
    Image1->SetPictureMaker(ResistorPicture);
    // Made after "R= " and the last digit, before the other labels: that is
    // the stacking order of the form.
    Image1->stackUnder(Label4);

    // Last, so that the markers lie over the picture.
    CreateMarkers();
}

void TMain::CreateReadingLabels()
{
    TLabel* TMain::*const members[] = {&TMain::Label1,  &TMain::Label3, &TMain::Label4,
                                       &TMain::Label5,  &TMain::Label6, &TMain::Label7,
                                       &TMain::Label10, &TMain::Label2, &TMain::Label11};
    static_assert(std::size(members) == ReadingLabelRows.size());
    const QFont font = ReadingFont(); // one font shared by all the labels
    for (std::size_t row = 0; row < ReadingLabelRows.size(); ++row) {
        const TReadingLabelRow& text = ReadingLabelRows[row];
        auto* label = new TLabel(Panel45, QString::fromLatin1(text.name));
        label->setFont(font);
        SetControlColor(label, QPalette::WindowText, clWindowText);
        label->move(text.left, ReadingLabelTop);
        label->AdjustSize();
        this->*members[row] = label;
        if (text.slot)
            slotLabels[*text.slot] = label;
    }
}

void TMain::CreateMarkers()
{
    TPanel* TMain::*const members[] = {&TMain::prvni,  &TMain::druhy, &TMain::treti,
                                       &TMain::ctvrty, &TMain::paty,  &TMain::sesty};
    static_assert(std::size(members) == MarkerRows.size());
    for (std::size_t band = 0; band < MarkerRows.size(); ++band) {
        auto* marker = new TPanel(Panel45, QString::fromLatin1(MarkerRows[band].name));
        marker->setGeometry(MarkerRows[band].left, MarkerTop, MarkerWidth, MarkerHeight);
        this->*members[band] = marker;
        markers[band] = marker;
    }
}

void TMain::CreateGrids()
{
    // Tabs in band-count order, which is not the order of the sheet names.
    QWidget* TMain::*const members[] = {&TMain::TabSheet3, &TMain::TabSheet1, &TMain::TabSheet2,
                                        &TMain::TabSheet4};
    static_assert(std::size(members) == GridTabs.size());
    for (std::size_t page = 0; page < GridTabs.size(); ++page) {
        const TGridTab& tab = GridTabs[page];
        // A grid is made when its tab first comes to the front: until then
        // nobody can see or click it, and the window starts sooner.
        QWidget* sheet =
            PageControl1->AddPage(FromUtf8(tab.sheetName), FromUtf8(tab.caption),
                                  [this, &tab](QWidget* page) { CreateGrid(page, tab); });
        this->*members[page] = sheet;
        bandCountSheets[page] = sheet;
    }
    PageControl1->SetActivePage(TabSheet3);
}

void TMain::CreateGrid(QWidget* sheet, const TGridTab& tab)
{
    const QFont headerFont = BoldFormFont(); // one font shared by the headers
    for (int band = 1; band <= tab.bandCount; ++band) {
        auto* header = new TPanel(sheet, FromUtf8(tab.headerNames[band - 1]));
        header->setGeometry(tab.columnLefts[band - 1], HeaderTop, tab.columnWidth, HeaderHeight);
        header->setFont(headerFont);
        header->SetBevel(bvRaised);
        header->SetCaption(QString::fromStdString(HeaderCaption(band)));
    }

    // The selectors are data: the table names each panel with its band count,
    // band and colour, and one handler serves them all.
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
        panel->SetOnClick([this, selector] { SelectorClick(selector); });
        SetAccessibleName(panel, SelectorAccessibleName(selector));
    }
}

void TMain::CreateStatusBar()
{
    // A status bar of our own placing: not the main window's, so that Qt
    // shows no status tips of its own in it; the hint router fills it.
    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 497, 449, 19);
    StatusBar1->setSizeGripEnabled(false);
    // The status bar starts empty, and a font of its own is one more for Qt
    // to load before the window shows: it takes it with its first message.
    connect(
        StatusBar1, &QStatusBar::messageChanged, StatusBar1,
        [this] { StatusBar1->setFont(StatusBarFont()); }, Qt::SingleShotConnection);
    FillBackground(StatusBar1, clBtnFace);
    hintRouter = new THintRouter(StatusBar1);
}

void TMain::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Inside the window on every desktop: the client area is measured from
    // below it, and Alt+K must reach it.
    MainMenu1->setNativeMenuBar(false);

    // The menu in menu order. An item either opens a submenu (and names the
    // member that holds it) or runs its handler; "Konec" is a command on the
    // bar itself, with no menu in between.
    struct TMenuRow
    {
        QMenu* TMain::*parent; // null: on the menu bar
        const char* name;
        const char* caption;
        const char* hint;
        QMenu* TMain::*submenu;
        QAction* TMain::*item;
        void (TMain::*click)();
    };
    // clang-format off
    static constexpr TMenuRow rows[] = {
        {nullptr,          "Monosti1",            "Možnosti",                "  Možnosti",                          &TMain::Monosti1,  nullptr,                     nullptr},
        {&TMain::Monosti1, "N3prouky1",           "3 proužky",               "  3 proužky",                         nullptr, &TMain::N3prouky1,           &TMain::N3prouky1Click},
        {&TMain::Monosti1, "N4prouky1",           "4 proužky",               "  4 proužky",                         nullptr, &TMain::N4prouky1,           &TMain::N4prouky1Click},
        {&TMain::Monosti1, "N5prouk1",            "5 proužků",               "  5 proužků",                         nullptr, &TMain::N5prouk1,            &TMain::N5prouk1Click},
        {&TMain::Monosti1, "N6prouk1",            "6 proužků",               "  6 proužků",                         nullptr, &TMain::N6prouk1,            &TMain::N6prouk1Click},
        {nullptr,          "Oprogramu1",          "Pomoc",                   "  Pomoc",                             &TMain::Oprogramu1, nullptr,                  nullptr},
        {&TMain::Oprogramu1, "Nvodkpouit1",       "Návod k použití",         "  Návod k použití",                   nullptr, &TMain::Nvodkpouit1,         &TMain::Nvodkpouit1Click},
        {&TMain::Oprogramu1, "Coznamen1",         "Co znamená ...",          "Co znamená ...",                      &TMain::Coznamen1, nullptr,                   nullptr},
        {&TMain::Coznamen1, "Hodnotaseznakem1",   "Hodnota se znakem %",     "Co znamená hodnota se znakem %",      nullptr, &TMain::Hodnotaseznakem1,    &TMain::Hodnotaseznakem1Click},
        {&TMain::Coznamen1, "HodnotaseznakyPPMC1", "Hodnota se znaky ppm/°C", "Co znamená hodnota se znaky PPM/°C", nullptr, &TMain::HodnotaseznakyPPMC1, &TMain::HodnotaseznakyPPMC1Click},
        {&TMain::Oprogramu1, "Oprogramu2",        "O programu",              "  O programu",                        nullptr, &TMain::Oprogramu2,          &TMain::Oprogramu2Click},
        {nullptr,          "Konec1",              "Konec",                   "  Konec",                             nullptr, &TMain::Konec1,              &TMain::Konec1Click},
    };
    // clang-format on

    for (const TMenuRow& row : rows) {
        QWidget* parent = row.parent ? static_cast<QWidget*>(this->*row.parent) : MainMenu1;
        QAction* action = nullptr;
        if (row.submenu) {
            auto* menu = new QMenu(QString::fromUtf8(row.caption), parent);
            menu->setObjectName(QString::fromLatin1(row.name));
            this->*row.submenu = menu;
            action = menu->menuAction();
        } else {
            action = new QAction(QString::fromUtf8(row.caption), this);
            this->*row.item = action;
            connect(action, &QAction::triggered, this, row.click);
        }
        action->setObjectName(QString::fromLatin1(row.name));
        SetHint(action, QString::fromUtf8(row.hint));
        parent->addAction(action);
    }

    bandCountItems = {N3prouky1, N4prouky1, N5prouk1, N6prouk1};
    N3prouky1->setEnabled(false);

    for (const QWidget* level :
         std::initializer_list<const QWidget*>{MainMenu1, Monosti1, Oprogramu1, Coznamen1})
        AssignAccessKeys(level->actions());

    hintRouter->WatchMenuBar(MainMenu1);
    // Outside the bar's keyboard mode the keys belong to the tab row.
    new TMenuBarMode(MainMenu1, PageControl1);
}

void TMain::BindReading()
{
    // Every write shows at once in its control; the controls start with
    // what the reading holds now. For assistive technology the reading panel
    // reads as the whole line and each marker names its colour.
    readingName = new TAccessibleNameFollower(
        Panel45, [this] { return QString::fromStdString(ReadingLineText(reading)); });
    reading.SetSlotListener([this](TReadingSlot slot, const std::string& text) {
        slotLabels[slot]->SetCaption(QString::fromStdString(text));
        readingName->Changed();
    });
    reading.SetMarkerListener([this](int band, TColor color) {
        TPanel* marker = markers[static_cast<std::size_t>(band - 1)];
        marker->SetColor(color);
        SetAccessibleName(marker, MarkerAccessibleName(band, color));
    });
    for (int slot = 0; slot < ReadingSlotCount; ++slot) {
        const auto readingSlot = static_cast<TReadingSlot>(slot);
        slotLabels[readingSlot]->SetCaption(QString::fromStdString(reading.Text(readingSlot)));
    }
    for (int band = 1; band <= MarkerCount; ++band) {
        TPanel* marker = markers[static_cast<std::size_t>(band - 1)];
        marker->SetColor(reading.Marker(band));
        SetAccessibleName(marker, MarkerAccessibleName(band, reading.Marker(band)));
    }
}

void TMain::PageControl1Change()
{
    const int bandCount = BandCountInFront();
    ResetReading(reading, bandCount);
    EnableBandCountItems(bandCount);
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
    ResetReading(reading, bandCount);
    EnableBandCountItems(bandCount);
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
    SelectBandColor(reading, selector.bandCount, selector.band, selector.color);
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

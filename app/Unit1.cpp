/*
 * Builds the main window of a resistor colour-code reader and turns clicks into changes of one
 * reading object. The constructor makes the frame, the client area with its links, tabs, reading
 * panel and status bar, then the menu, and last ties the reading to its labels and markers. After
 * that the flow is one way: a selector click or a change of band count goes to the reading, whose
 * listeners update the controls, so no click handler writes to a label or marker itself. A band
 * count can be chosen by tab or by menu item, and both routes reset the reading and disable the
 * item of the tab in front. The creation steps depend on each other, because later ones use
 * pointers that earlier ones fill in.
 */
#include "app/Unit1.h"

#include "dialogs/ShowDialog.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit5.h"
#include "resources/Author.h"
#include "resources/Pictures.h"
#include "toolkit/Bevel.h"
#include "toolkit/Hint.h"
#include "toolkit/HintRouter.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/LinkLabel.h"
#include "toolkit/MenuBarMode.h"
#include "toolkit/MenuHint.h"
#include "toolkit/MenuKeys.h"
#include "toolkit/PageControl.h"
#include "toolkit/Panel.h"
#include "toolkit/ShellOpen.h"
#include "toolkit/SystemLook.h"
#include "toolkit/WindowPlacement.h"

#include <QAction>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>

namespace {

// The bevel, the reading panel and the status bar are placed with the same 449 in figures of their
// own, so a change of width has to be made there too.
constexpr int ClientWidth = 449;
constexpr int ClientHeight = 516;

QString FromUtf8(std::string_view text)
{
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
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

// Works on a copy of the control's palette and replaces only the text colour, so the other palette
// roles keep what they had.
void SetTextColor(QWidget* control, TColor color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    control->setPalette(palette);
}

} // namespace

TMain::TMain(QWidget* parent) : QMainWindow(parent)
{
    // The order matters: CreateMenu uses the page control and the hint router that
    // CreateClientArea makes, and BindReading writes to the labels and markers. The size is
    // adjusted once the menu bar is there, and centring comes after that because it needs the
    // final size.
    CreateWindowFrame();
    CreateClientArea();
    CreateMenu();
    BindReading();
    adjustSize();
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
    // The bevel ends at y 9 and the reading panel starts at y 8, so they share one row of pixels,
    // where the panel, made later, lies on top.
    Bevel1->setGeometry(0, 0, 449, 9);
    CreateLinks();

    PageControl1 = new TPageControl(client, QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 112, 433, 361);
    // The change handler is attached only after the tabs exist. Nothing that happens while they
    // are made can then reach PageControl1Change, which needs menu items that CreateMenu has yet
    // to make.
    CreateGrids();
    PageControl1->SetOnChange([this] { PageControl1Change(); });
    // The only control that takes the keyboard focus, from the first
    // activation on.
    PageControl1->setFocus();

    CreateReadingPanel();
    CreateStatusBar();
}

// Each link shows the bare address as its caption; the hint of the mail link also shows the
// mailto: prefix that its click handler adds.
void TMain::CreateLinks()
{
    Label8 = new TLinkLabel(client, QStringLiteral("Label8"));
    Label8->setFont(BoldFormFont());
    SetTextColor(Label8, clBlue);
    Label8->move(248, 480);
    Label8->SetCaption(QString::fromUtf8(AuthorWebAddress));
    SetHint(Label8, QStringLiteral("  ") + QString::fromUtf8(AuthorWebAddress));
    Label8->SetOnClick([this] { Label8Click(); });

    Label9 = new TLinkLabel(client, QStringLiteral("Label9"));
    Label9->setFont(BoldFormFont());
    SetTextColor(Label9, clGreen);
    Label9->move(56, 480);
    Label9->SetCaption(QString::fromUtf8(AuthorMailAddress));
    SetHint(Label9, QStringLiteral("  mailto:") + QString::fromUtf8(AuthorMailAddress));
    Label9->SetOnClick([this] { Label9Click(); });
}

void TMain::CreateReadingPanel()
{
    Panel45 = new TPanel(client, QStringLiteral("Panel45"));
    Panel45->setGeometry(0, 8, 449, 105);

    // The labels are not made in the order they are read. By their left edges the line runs Label1
    // (104), Label10 (128), Label5 (136), Label2 (144), Label6 (152), Label3 (160), Label4 (176),
    // Label7 (288), Label11 (336), which is the order of the slots in SlotLabel after the fixed
    // start.
    const auto makeLabel = [this](const char* name, int left) {
        auto* label = new TLabel(Panel45, QString::fromLatin1(name));
        label->setFont(ReadingFont());
        SetTextColor(label, clWindowText);
        label->move(left, 8);
        label->AdjustSize();
        return label;
    };
    // In creation order; the markers come last so they lie over the picture.
    Label1 = makeLabel("Label1", 104);
    // This label belongs to no slot, so SlotLabel does not return it and its text stays as set
    // here.
    Label1->SetCaption(QStringLiteral("R= "));
    Label3 = makeLabel("Label3", 160);
    // Made between the labels on purpose: Label1 and Label3 lie below the picture in the stacking
    // order, and the labels that follow lie above it.
    Image1 = new TImage(Panel45, QStringLiteral("Image1"));
    Image1->setGeometry(8, 32, 433, 65);
    Image1->SetPicture(ResistorPicture());
    Label4 = makeLabel("Label4", 176);
    Label5 = makeLabel("Label5", 136);
    Label6 = makeLabel("Label6", 152);
    Label7 = makeLabel("Label7", 288);
    Label10 = makeLabel("Label10", 128);
    Label2 = makeLabel("Label2", 144);
    Label11 = makeLabel("Label11", 336);

    // Positions are relative to Panel45. The markers span y 40 to 81, inside the picture's 32 to
    // 97.
    const auto makeMarker = [this](const char* name, int left) {
        auto* marker = new TPanel(Panel45, QString::fromLatin1(name));
        marker->setGeometry(left, 40, 33, 41);
        return marker;
    };
    prvni = makeMarker("prvni", 112);
    druhy = makeMarker("druhy", 152);
    treti = makeMarker("treti", 192);
    ctvrty = makeMarker("ctvrty", 232);
    paty = makeMarker("paty", 272);
    sesty = makeMarker("sesty", 328);
}

void TMain::CreateGrids()
{
    // Tabs in band-count order, which is not the order of the sheet names.
    const std::array<QWidget**, 4> sheets{&TabSheet3, &TabSheet1, &TabSheet2, &TabSheet4};
    // Both arrays are walked with one index below, so a tab added to GridTabs without a sheet here
    // must stop the build instead of reading past the end.
    static_assert(sheets.size() == GridTabs.size());
    for (std::size_t page = 0; page < GridTabs.size(); ++page) {
        const TGridTab& tab = GridTabs[page];
        *sheets[page] = PageControl1->AddPage(FromUtf8(tab.sheetName), FromUtf8(tab.caption));
        // The sheet pointer was stored through the member's address just above, so the member is
        // already set when the grid is filled.
        CreateGrid(*sheets[page], tab);
    }
    // The first tab, 3 bands, starts in front; CreateMenu disables N3prouky1 to match.
    PageControl1->SetActivePage(TabSheet3);
}

// Bands count from 1 while the arrays of the tab count from 0, hence the band - 1 throughout. A
// selector's column comes from its band and its row from its colour.
void TMain::CreateGrid(QWidget* sheet, const TGridTab& tab)
{
    for (int band = 1; band <= tab.bandCount; ++band) {
        auto* header = new TPanel(sheet, FromUtf8(tab.headerNames[band - 1]));
        header->setGeometry(tab.columnLefts[band - 1], HeaderTop, tab.columnWidth, HeaderHeight);
        header->setFont(BoldFormFont());
        header->SetBevel(bvRaised);
        header->SetCaption(QString::fromStdString(HeaderCaption(band)));
    }

    // The selectors are data: the table names each panel with its band count,
    // band and colour, and one handler serves them all.
    for (const TSelector& selector : SelectorsOf(tab.bandCount)) {
        auto* panel = new TPanel(sheet, QString::fromStdString(PanelName(selector.panel)));
        panel->setGeometry(tab.columnLefts[selector.band - 1], SelectorTop(selector.color),
                           tab.columnWidth, SelectorHeight);
        panel->SetColor(BandColorValue(selector.color));
        panel->SetCaption(FromUtf8(BandColorName(selector.color)));
        panel->SetCaptionColor(BandCaptionColor(selector.color));
        panel->SetBevel(bvRaised);
        panel->setCursor(Qt::CrossCursor);
        SetHint(panel, QString::fromStdString(SelectorHint(selector.band)));
        // The selector is captured by value, so the handler keeps its own copy after the loop
        // variable is gone.
        panel->SetOnClick([this, selector] { SelectorClick(selector); });
    }
}

// Has to run before CreateMenu, which hands the menu bar to the hint router made here. The bar's
// top of 497 plus its height of 19 gives 516, the full client height.
void TMain::CreateStatusBar()
{
    // A status bar of our own placing: not the main window's, so that Qt
    // shows no status tips of its own in it; the hint router fills it.
    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 497, 449, 19);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFont(StatusBarFont());
    // Automatic filling paints with the palette's Window colour, so this and the palette change
    // below work together to give the bar its face colour.
    StatusBar1->setAutoFillBackground(true);
    QPalette palette = StatusBar1->palette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    StatusBar1->setPalette(palette);
    hintRouter = new THintRouter(StatusBar1);
}

void TMain::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Inside the window on every desktop: the client area is measured from
    // below it, and Alt+K must reach it.
    MainMenu1->setNativeMenuBar(false);

    // The menu and the action that stands for it in its parent get the same object name. The hint
    // goes on the action, since that is the entry the user points at.
    const auto makeMenu = [](QWidget* parent, const char* name, const QString& caption,
                             const QString& hint) {
        auto* menu = new QMenu(caption, parent);
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        SetActionHint(menu->menuAction(), hint);
        return menu;
    };
    // The window is the parent of the items and deletes them; addActions and addAction only list
    // them in a menu.
    const auto makeItem = [this](const char* name, const QString& caption, const QString& hint) {
        auto* item = new QAction(caption, this);
        item->setObjectName(QString::fromLatin1(name));
        SetActionHint(item, hint);
        return item;
    };

    Monosti1 =
        makeMenu(MainMenu1, "Monosti1", QStringLiteral("Možnosti"), QStringLiteral("  Možnosti"));
    N3prouky1 = makeItem("N3prouky1", QStringLiteral("3 proužky"), QStringLiteral("  3 proužky"));
    N4prouky1 = makeItem("N4prouky1", QStringLiteral("4 proužky"), QStringLiteral("  4 proužky"));
    N5prouk1 = makeItem("N5prouk1", QStringLiteral("5 proužků"), QStringLiteral("  5 proužků"));
    N6prouk1 = makeItem("N6prouk1", QStringLiteral("6 proužků"), QStringLiteral("  6 proužků"));
    Monosti1->addActions({N3prouky1, N4prouky1, N5prouk1, N6prouk1});
    // Matches the tab that CreateGrids put in front; from then on EnableBandCountItems keeps the
    // two in line.
    N3prouky1->setEnabled(false);

    Oprogramu1 =
        makeMenu(MainMenu1, "Oprogramu1", QStringLiteral("Pomoc"), QStringLiteral("  Pomoc"));
    Nvodkpouit1 = makeItem("Nvodkpouit1", QStringLiteral("Návod k použití"),
                           QStringLiteral("  Návod k použití"));
    Coznamen1 = makeMenu(Oprogramu1, "Coznamen1", QStringLiteral("Co znamená ..."),
                         QStringLiteral("Co znamená ..."));
    Hodnotaseznakem1 = makeItem("Hodnotaseznakem1", QStringLiteral("Hodnota se znakem %"),
                                QStringLiteral("Co znamená hodnota se znakem %"));
    HodnotaseznakyPPMC1 = makeItem("HodnotaseznakyPPMC1", QStringLiteral("Hodnota se znaky ppm/°C"),
                                   QStringLiteral("Co znamená hodnota se znaky PPM/°C"));
    Coznamen1->addActions({Hodnotaseznakem1, HodnotaseznakyPPMC1});
    Oprogramu2 =
        makeItem("Oprogramu2", QStringLiteral("O programu"), QStringLiteral("  O programu"));
    Oprogramu1->addAction(Nvodkpouit1);
    Oprogramu1->addMenu(Coznamen1);
    Oprogramu1->addAction(Oprogramu2);

    // "Konec" is a command on the bar itself, with no menu in between.
    Konec1 = makeItem("Konec1", QStringLiteral("Konec"), QStringLiteral("  Konec"));
    MainMenu1->addMenu(Monosti1);
    MainMenu1->addMenu(Oprogramu1);
    MainMenu1->addAction(Konec1);

    // Runs after every entry is in place, because actions() returns only what has been added so
    // far. Each level is handled in a call of its own. The list type is spelled out because the
    // menu bar and the menus are different pointer types.
    for (const QWidget* level :
         std::initializer_list<const QWidget*>{MainMenu1, Monosti1, Oprogramu1, Coznamen1})
        AssignAccessKeys(level->actions());

    connect(N3prouky1, &QAction::triggered, this, &TMain::N3prouky1Click);
    connect(N4prouky1, &QAction::triggered, this, &TMain::N4prouky1Click);
    connect(N5prouk1, &QAction::triggered, this, &TMain::N5prouk1Click);
    connect(N6prouk1, &QAction::triggered, this, &TMain::N6prouk1Click);
    connect(Nvodkpouit1, &QAction::triggered, this, &TMain::Nvodkpouit1Click);
    connect(Hodnotaseznakem1, &QAction::triggered, this, &TMain::Hodnotaseznakem1Click);
    connect(HodnotaseznakyPPMC1, &QAction::triggered, this, &TMain::HodnotaseznakyPPMC1Click);
    connect(Oprogramu2, &QAction::triggered, this, &TMain::Oprogramu2Click);
    connect(Konec1, &QAction::triggered, this, &TMain::Konec1Click);

    // The router comes from CreateStatusBar, so the client area must be complete by now.
    hintRouter->WatchMenuBar(MainMenu1);
    // Outside the bar's keyboard mode the keys belong to the tab row.
    new TMenuBarMode(MainMenu1, PageControl1);
}

// The listeners use the label and marker pointers without a check, so CreateReadingPanel must have
// run first.
void TMain::BindReading()
{
    // Every write shows at once in its control; the controls start with
    // what the reading holds now.
    reading.SetSlotListener([this](TReadingSlot slot, const std::string& text) {
        SlotLabel(slot)->SetCaption(QString::fromStdString(text));
    });
    reading.SetMarkerListener([this](int band, TColor color) { Marker(band)->SetColor(color); });
    // The cast relies on the slots being numbered from 0 without gaps.
    for (int slot = 0; slot < ReadingSlotCount; ++slot) {
        const auto readingSlot = static_cast<TReadingSlot>(slot);
        SlotLabel(readingSlot)->SetCaption(QString::fromStdString(reading.Text(readingSlot)));
    }
    for (int band = 1; band <= MarkerCount; ++band)
        Marker(band)->SetColor(reading.Marker(band));
}

// Runs when the user changes the tab, so the page control already has the new tab in front and the
// band count is read from there.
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

// The menu route to the same result as PageControl1Change, which does not run here; a step added
// to one is needed in the other as well. For 5 bands, TabSheet2 comes to the front, the reading is
// reset for 5, and N5prouk1 is disabled while the other three items are enabled.
void TMain::ChooseBandCount(int bandCount)
{
    // From code: this raises no change notification, so the reset runs once.
    PageControl1->SetActivePage(TabSheetOf(bandCount));
    ResetReading(reading, bandCount);
    EnableBandCountItems(bandCount);
}

void TMain::Konec1Click()
{
    // Sends the window the same close event as the close button in its title bar.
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
    ShellOpen(QString::fromUtf8(AuthorWebAddress));
}

void TMain::Label9Click()
{
    // The prefix makes the address a URL that the desktop can pass to the mail program.
    ShellOpen(QStringLiteral("mailto:") + QString::fromUtf8(AuthorMailAddress));
}

// The click handler of every selector panel (Panel23Click for Panel23 and so
// on): the Selectors table gives each panel its band count, band and colour,
// Panel23 for instance 4 bands, band 3, red.
void TMain::SelectorClick(const TSelector& selector)
{
    // Changes the reading only; the labels and the marker follow through the listeners set in
    // BindReading.
    SelectBandColor(reading, selector.bandCount, selector.band, selector.color);
}

// The item of the band count in front is the one disabled, so the menu cannot choose, and so
// reset, the tab already shown.
void TMain::EnableBandCountItems(int bandCountInFront)
{
    for (int bandCount = MinBandCount; bandCount <= MaxBandCount; ++bandCount)
        BandCountItemOf(bandCount)->setEnabled(bandCount != bandCountInFront);
}

// Page index and table index agree because CreateGrids adds the pages in the order of GridTabs:
// page 0 is 3 bands, page 1 is 4. A page must be in front, as the index is used without a check.
int TMain::BandCountInFront() const
{
    return GridTabs[static_cast<std::size_t>(PageControl1->currentIndex())].bandCount;
}

// Must pair counts and sheets as the list in CreateGrids does. The default case stands for 6 bands
// and also takes any count outside 3 to 5.
QWidget* TMain::TabSheetOf(int bandCount) const
{
    switch (bandCount) {
    case 3:
        return TabSheet3;
    case 4:
        return TabSheet1;
    case 5:
        return TabSheet2;
    default:
        return TabSheet4;
    }
}

// As in TabSheetOf, the default case stands for 6 bands.
QAction* TMain::BandCountItemOf(int bandCount) const
{
    switch (bandCount) {
    case 3:
        return N3prouky1;
    case 4:
        return N4prouky1;
    case 5:
        return N5prouk1;
    default:
        return N6prouk1;
    }
}

TLabel* TMain::SlotLabel(TReadingSlot slot) const
{
    switch (slot) {
    case rsDigitA:
        return Label10;
    case rsCommaAB:
        return Label5;
    case rsDigitB:
        return Label2;
    case rsCommaBC:
        return Label6;
    case rsDigitC:
        return Label3;
    case rsUnit:
        return Label4;
    case rsTolerance:
        return Label7;
    case rsTempCoefficient:
        return Label11;
    }
    // Reached only with a value that none of the cases names; it gives the caller a label instead
    // of a null pointer.
    return Label4;
}

// Takes a band from 1 to 6, so band 3 gives element 2, treti. The range is not checked. The array
// is built from the members at each call, so the markers must have been made before.
TPanel* TMain::Marker(int band) const
{
    const std::array<TPanel*, MarkerCount> markers{prvni, druhy, treti, ctvrty, paty, sesty};
    return markers[static_cast<std::size_t>(band - 1)];
}

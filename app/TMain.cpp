#include "app/TMain.h"

#include "app/TReadingPanel.h"
#include "app/TSelectorGrids.h"
#include "dialogs/ShowDialog.h"
#include "dialogs/THelpDialog.h"
#include "reading/ValueBands.h"
#include "reading/ValueText.h"
#include "resources/AuthorLinks.h"
#include "resources/Pictures.h"
#include "toolkit/controls/MainWindowParts.h"
#include "toolkit/controls/MenuTable.h"
#include "toolkit/controls/MessageBox.h"
#include "toolkit/controls/TBevel.h"
#include "toolkit/controls/TLinkLabel.h"
#include "toolkit/controls/TPageControl.h"
#include "toolkit/controls/Utf8.h"
#include "toolkit/hints/Hint.h"
#include "toolkit/hints/THintRouter.h"
#include "toolkit/input/CopyKeys.h"
#include "toolkit/input/TMenuBarMode.h"
#include "toolkit/language/Language.h"
#include "toolkit/look/SystemLook.h"
#include "toolkit/platform/FixedSize.h"
#include "toolkit/platform/WindowPlacement.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>

#include <optional>
#include <variant>

namespace {

constexpr int ClientWidth = 449;
constexpr int ClientHeight = 516;

constexpr char NoTextToPaste[] =
    QT_TRANSLATE_NOOP("TMain", "Ve schránce není žádný text, který by šlo vložit jako hodnotu.");

} // namespace

TMain::TMain(QWidget* parent) : QMainWindow(parent)
{
    CreateWindowFrame();
    // The frame's size comes from the look, not from measured text: the
    // window is mapped before the fonts are set up, and what it shows is
    // made once it is on the screen.
    SizeForClientArea(this, {ClientWidth, ClientHeight});
    KeepFixedSize(this);
    CentreOnDesktop(this);
    BeforeFirstFrame(this, [this] { CreateContents(); });
}

TMain::~TMain() = default;

void TMain::CreateContents()
{
    CreateClientArea();
    CreateMenu();
    readingPanel->ExposeMarkers(grids->BandCountInFront());
    // What is made in a window already shown waits to be shown itself. A
    // menu bar that measures other than the look's height gives the window
    // its height here.
    ShowClientAreaAndMenuBar(this);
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
    grids = std::make_unique<TSelectorGrids>(
        PageControl1, reading, [this](const TSelector& selector) { SelectorClick(selector); });
    PageControl1->SetOnChange([this] { PageControl1Change(); });
    // Also from the reading line, which is not on the pages.
    PageControl1->TurnPagesFromWindow();
    // The keyboard focus is on the tab row from the first activation on.
    PageControl1->setFocus();

    readingPanel = std::make_unique<TReadingPanel>(client, reading);
    // The reading line comes after the grids in the tab order, also after
    // those made later.
    grids->PutBefore(readingPanel->Line());
    AddPasteKeys(this, [this] { PasteValue(); });
    readingPanel->TakeValues([this](const QString& text) { return ApplyValue(text); },
                             [this] { PasteValue(); });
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

    // The menu in menu order, its captions and hints in the program's
    // language. "Konec" is a command on the bar itself.
    // clang-format off
    const TMenuRow rows[] = {
        {nullptr,      "Monosti1",            QT_TRANSLATE_NOOP("TMain", "Možnosti"),                QT_TRANSLATE_NOOP("TMain", "  Možnosti"),                         {}},
        {"Monosti1",   "N3prouky1",           QT_TRANSLATE_NOOP("TMain", "3 proužky"),               QT_TRANSLATE_NOOP("TMain", "  3 proužky"),                        [this] { N3prouky1Click(); }},
        {"Monosti1",   "N4prouky1",           QT_TRANSLATE_NOOP("TMain", "4 proužky"),               QT_TRANSLATE_NOOP("TMain", "  4 proužky"),                        [this] { N4prouky1Click(); }},
        {"Monosti1",   "N5prouk1",            QT_TRANSLATE_NOOP("TMain", "5 proužků"),               QT_TRANSLATE_NOOP("TMain", "  5 proužků"),                        [this] { N5prouk1Click(); }},
        {"Monosti1",   "N6prouk1",            QT_TRANSLATE_NOOP("TMain", "6 proužků"),               QT_TRANSLATE_NOOP("TMain", "  6 proužků"),                        [this] { N6prouk1Click(); }},
        {nullptr,      "Oprogramu1",          QT_TRANSLATE_NOOP("TMain", "Pomoc"),                   QT_TRANSLATE_NOOP("TMain", "  Pomoc"),                            {}},
        {"Oprogramu1", "Nvodkpouit1",         QT_TRANSLATE_NOOP("TMain", "Návod k použití"),         QT_TRANSLATE_NOOP("TMain", "  Návod k použití"),                  [this] { Nvodkpouit1Click(); }},
        {"Oprogramu1", "Coznamen1",           QT_TRANSLATE_NOOP("TMain", "Co znamená ..."),          QT_TRANSLATE_NOOP("TMain", "Co znamená ..."),                     {}},
        {"Coznamen1",  "Hodnotaseznakem1",    QT_TRANSLATE_NOOP("TMain", "Hodnota se znakem %"),     QT_TRANSLATE_NOOP("TMain", "Co znamená hodnota se znakem %"),     [this] { Hodnotaseznakem1Click(); }},
        {"Coznamen1",  "HodnotaseznakyPPMC1", QT_TRANSLATE_NOOP("TMain", "Hodnota se znaky ppm/°C"), QT_TRANSLATE_NOOP("TMain", "Co znamená hodnota se znaky PPM/°C"), [this] { HodnotaseznakyPPMC1Click(); }},
        {"Oprogramu1", "Oprogramu2",          QT_TRANSLATE_NOOP("TMain", "O programu"),              QT_TRANSLATE_NOOP("TMain", "  O programu"),                       [this] { Oprogramu2Click(); }},
        {nullptr,      "Konec1",              QT_TRANSLATE_NOOP("TMain", "Konec"),                   QT_TRANSLATE_NOOP("TMain", "  Konec"),                            [this] { Konec1Click(); }},
    };
    // clang-format on
    const QList<QAction*> items = MakeMenus(bar, this, rows, "TMain");
    for (std::size_t page = 0; page < GridTabs.size(); ++page) {
        for (QAction* item : items) {
            if (item->objectName() == FromUtf8(GridTabs[page].bandCountItem))
                bandCountItems[page] = item;
        }
    }
    EnableBandCountItems(grids->BandCountInFront());

    hintRouter->WatchMenuBar(bar);
    // Outside the bar's keyboard mode the keys go back where they were, at
    // first the tab row.
    new TMenuBarMode(bar, PageControl1);
}

void TMain::PageControl1Change()
{
    ResetForBandCount(grids->BandCountInFront());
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
    PageControl1->SetActivePage(grids->Sheet(bandCount));
    ResetForBandCount(bandCount);
}

void TMain::ResetForBandCount(int bandCount)
{
    ResetReading(reading, bandCount);
    EnableBandCountItems(bandCount);
    readingPanel->ExposeMarkers(bandCount);
    grids->Reset(bandCount);
    // A fresh grid, entered from the tab row, which keeps the focus.
    PageControl1->setFocus(Qt::OtherFocusReason);
}

void TMain::EnableBandCountItems(int bandCountInFront)
{
    for (std::size_t page = 0; page < GridTabs.size(); ++page)
        bandCountItems[page]->setEnabled(GridTabs[page].bandCount != bandCountInFront);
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
// Panel23 for instance 4 bands, band 3, red. Space and Enter on a selector
// click it too.
void TMain::SelectorClick(const TSelector& selector)
{
    ChooseBand(selector.bandCount, selector.band, selector.color);
}

void TMain::ChooseBand(int bandCount, int band, TBandColor color, bool announce)
{
    SelectBandColor(reading, bandCount, band, color);
    grids->ShowChoice(TSelector{bandCount, band, color});
    // Told wherever the focus is, also when the choice was the mouse's.
    if (announce)
        readingPanel->Announce();
}

// The message names the part of the text that it is about, and the
// editor, where the text was typed, selects that part.
TEditVerdict TMain::Refuse(const TValueRefusal& refusal)
{
    ShowWarning(this, FromUtf8(RefusalText(refusal, ProgramWording())));
    TEditVerdict verdict;
    if (refusal.part) {
        verdict.start = static_cast<int>(refusal.part->start);
        verdict.length = static_cast<int>(refusal.part->length);
    }
    return verdict;
}

TEditVerdict TMain::ApplyValue(const QString& text)
{
    const TValueReadout readout = ReadValueText(text.toStdString());
    if (const auto* refusal = std::get_if<TValueRefusal>(&readout))
        return Refuse(*refusal);
    const auto& request = std::get<TValueRequest>(readout);
    int bandCount = grids->BandCountInFront();
    TBandsOutcome outcome = BandsForValue(request, bandCount);
    if (std::holds_alternative<TValueRefusal>(outcome)) {
        // The refusal in front names the band counts that would do; where
        // none would, the refusal speaks of those that come nearest.
        const std::optional<int> fewest = SmallestBandCount(request);
        if (!fewest)
            return Refuse(std::get<TValueRefusal>(
                BandsForValue(request, RefusingBandCount(request, bandCount))));
        bandCount = *fewest;
        outcome = BandsForValue(request, bandCount);
        ChooseBandCount(bandCount);
    }
    const auto& bands = std::get<TValueBands>(outcome);
    for (int band = 1; band <= bandCount; ++band) {
        // A tolerance or coefficient the text does not give stays as it is.
        if (const std::optional<TBandColor> color =
                bands.colors[static_cast<std::size_t>(band - 1)])
            ChooseBand(bandCount, band, *color, false);
    }
    // One announcement for the whole value, with the line it ends with.
    readingPanel->Announce();
    return TEditVerdict{true};
}

void TMain::PasteValue()
{
    const QString text = ClipboardText();
    if (text.trimmed().isEmpty()) {
        ShowWarning(this, Tr("TMain", NoTextToPaste));
        return;
    }
    ApplyValue(text);
}

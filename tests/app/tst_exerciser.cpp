// A storm of random user input against the real main window, checked after
// every action against a plain TReading driven by the same actions.
//
// The actions are real input events delivered to the windows (mouse clicks,
// double-clicks, wheel turns and keys through Qt's window layer), chosen from
// a seeded generator, so a run can be repeated exactly. The model knows the
// reading operations, the grid tables, where the form puts the reading panel,
// the rules of the tab row and the menu, and which bands a value given as
// text (pasted, or typed on the reading line) chooses and on which tab. What Qt and the fonts lay out
// (where the tabs and the sheet under them stand, how wide a link's text is)
// it takes from the window; it never asks a control what it shows or what a
// click on it does.
//
// Environment: ODPORNIK_EXERCISER_SEED (default 1) and
// ODPORNIK_EXERCISER_ACTIONS (default 3000). On a mismatch the test prints the
// seed, the failing check and the shortest list of actions it could shrink
// the failure to.
#include "TMainWindowProbe.h"

#include "app/GridLayout.h"
#include "reading/ReadingText.h"
#include "reading/ValueBands.h"
#include "reading/ValueText.h"
#include "toolkit/controls/TLinkLabel.h"
#include "toolkit/platform/ShellOpen.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <array>
#include <functional>
#include <optional>
#include <random>

namespace {

enum class TKind {
    SelectorClick, // a left click where some selector of some grid stands
    TabClick,
    ArrowLeft,
    ArrowRight,
    ControlTab,
    ControlShiftTab,
    BandCountByMouse,
    BandCountByKeys,
    Dialog,
    LinkClick,
    TabKey,      // the keyboard to the next stop: tab row, grid, reading line
    ShiftTabKey, // and back
    PasteValue,  // a text put on the clipboard, then Ctrl+V or Shift+Insert
    TypedValue,  // a text typed on the reading line, then Enter or Escape
    RightClick, // stray input from here on
    MiddleClick,
    DoubleClick,
    Wheel,
    ClickAnywhere,
    Escape,
    AltAlone,
};
constexpr int KindCount = int(TKind::AltAlone) + 1;

struct TAction
{
    TKind kind = TKind::SelectorClick;
    int which = 0;    // selector index, tab, band count, dialog, link or text
    bool alt = false; // dialog: by mouse instead of keys, closed by its close box;
                      // paste: by Shift+Insert; typed text: cancelled by Escape
    QPoint at;        // a point of the client area for stray input
    int wheelDelta = 0;
    unsigned colors = 0; // a random reading's band count and colours
};

// Texts pasted from the clipboard: values for every band count, the forms
// a parts list or a schematic writes, and texts that no bands show. After
// them come three more sources: the line the window shows (what Ctrl+C
// copies), the line of random colours, and an empty clipboard.
constexpr std::array<const char*, 20> PastedTexts{
    "4k7",        "4,7 k\u03a9",      "47K3 1%",  "R47",     "1M5 \u00b1 0,25 %", "2G2",
    "10 20%",     "4,7 k 50 ppm/K", "0,1",      "999G",    "33,5",             "4.7meg",
    "4m7",        "0",              "-5",       "abc",     "4,753k",           "1e400",
    "4k7 3%",     "R= 4,70 Gigaohm\u016f 1% 100 ppm/\u00b0C"};
constexpr int ShownLineText = int(PastedTexts.size());
constexpr int RandomLineText = ShownLineText + 1;
constexpr int EmptyClipboard = RandomLineText + 1;

// Texts typed on the reading line, a key each character.
constexpr std::array<const char*, 10> TypedTexts{"4k7",  "47K3 1%", "R47", "1M5",  "100",
                                                 "4m7",  "0",       "x",   "2G2 5%", "470R 10%"};

// The dialogs of the "Pomoc" menu: the access keys after Alt+P, and the menu
// items a mouse goes through.
struct TDialogRow
{
    const char* name;
    const char* keys;
    std::array<const char*, 2> items; // the last non-null one shows the dialog
};

constexpr std::array<TDialogRow, 4> DialogRows{{
    {"Instruction", "N", {"Nvodkpouit1", nullptr}},
    {"Percentage", "CH", {"Coznamen1", "Hodnotaseznakem1"}},
    {"PPM", "CO", {"Coznamen1", "HodnotaseznakyPPMC1"}},
    {"About", "O", {"Oprogramu2", nullptr}},
}};

constexpr std::array<const char*, 4> BandCountItems{"N3prouky1", "N4prouky1", "N5prouk1",
                                                    "N6prouk1"};
constexpr std::array<const char*, 2> Links{"Label8", "Label9"};

// The label of each slot and the marker of each band, as the form names them.
constexpr std::array<const char*, ReadingSlotCount> SlotLabels{
    "Label10", "Label5", "Label2", "Label6", "Label3", "Label4", "Label7", "Label11"};
constexpr std::array<const char*, MarkerCount> Markers{"prvni",  "druhy", "treti",
                                                       "ctvrty", "paty",  "sesty"};

// The line of a reading of random colours: the band count and each band's
// colour taken in turn from the number.
std::string RandomLine(unsigned colors)
{
    const int bandCount = MinBandCount + int(colors % 4);
    colors /= 4;
    TReading reading;
    ResetReading(reading, bandCount);
    for (int band = 1; band <= bandCount; ++band) {
        std::vector<TSelector> offered;
        for (const TSelector& selector : SelectorsOf(bandCount)) {
            if (selector.band == band)
                offered.push_back(selector);
        }
        const TSelector& chosen = offered[colors % offered.size()];
        colors /= unsigned(offered.size());
        SelectBandColor(reading, bandCount, band, chosen.color);
    }
    return ReadingLineText(reading);
}

QString Describe(const TAction& action)
{
    const auto point = [&] {
        return QStringLiteral("(%1, %2)").arg(action.at.x()).arg(action.at.y());
    };
    switch (action.kind) {
    case TKind::SelectorClick: {
        const TSelector& selector = Selectors[std::size_t(action.which)];
        return QStringLiteral("click where %1 stands (%2 bands, band %3)")
            .arg(QString::fromStdString(PanelName(PanelNumber(selector))))
            .arg(selector.bandCount)
            .arg(selector.band);
    }
    case TKind::TabClick:
        return QStringLiteral("click tab %1").arg(action.which + 1);
    case TKind::ArrowLeft:
        return QStringLiteral("Left");
    case TKind::ArrowRight:
        return QStringLiteral("Right");
    case TKind::ControlTab:
        return QStringLiteral("Ctrl+Tab");
    case TKind::ControlShiftTab:
        return QStringLiteral("Ctrl+Shift+Tab");
    case TKind::BandCountByMouse:
        return QStringLiteral("menu %1 bands by mouse").arg(action.which);
    case TKind::BandCountByKeys:
        return QStringLiteral("Alt+M, %1").arg(action.which);
    case TKind::Dialog:
        return QStringLiteral("dialog %1 by %2, closed by %3")
            .arg(QString::fromLatin1(DialogRows[std::size_t(action.which)].name),
                 action.alt ? QStringLiteral("mouse") : QStringLiteral("keys"),
                 action.alt ? QStringLiteral("its close box") : QStringLiteral("its button"));
    case TKind::LinkClick:
        return QStringLiteral("click %1")
            .arg(QString::fromLatin1(Links[std::size_t(action.which)]));
    case TKind::TabKey:
        return QStringLiteral("Tab");
    case TKind::ShiftTabKey:
        return QStringLiteral("Shift+Tab");
    case TKind::PasteValue: {
        const QString key = action.alt ? QStringLiteral("Shift+Insert") : QStringLiteral("Ctrl+V");
        if (action.which == ShownLineText)
            return QStringLiteral("Ctrl+C, %1").arg(key);
        if (action.which == RandomLineText)
            return QStringLiteral("%1 of \"%2\"")
                .arg(key, QString::fromStdString(RandomLine(action.colors)));
        if (action.which == EmptyClipboard)
            return QStringLiteral("%1 of an empty clipboard").arg(key);
        return QStringLiteral("%1 of \"%2\"")
            .arg(key, QString::fromUtf8(PastedTexts[std::size_t(action.which)]));
    }
    case TKind::TypedValue:
        return QStringLiteral("\"%1\" typed on the reading line (when the keys are there), %2")
            .arg(QString::fromLatin1(TypedTexts[std::size_t(action.which)]),
                 action.alt ? QStringLiteral("Escape") : QStringLiteral("Enter"));
    case TKind::RightClick:
        return QStringLiteral("right click at ") + point();
    case TKind::MiddleClick:
        return QStringLiteral("middle click at ") + point();
    case TKind::DoubleClick:
        return QStringLiteral("double-click at ") + point();
    case TKind::Wheel:
        return QStringLiteral("wheel %1 at ").arg(action.wheelDelta) + point();
    case TKind::ClickAnywhere:
        return QStringLiteral("click at ") + point();
    case TKind::Escape:
        return QStringLiteral("Escape");
    case TKind::AltAlone:
        return QStringLiteral("Alt alone, then Escape");
    }
    return {};
}

std::vector<TAction> MakeActions(unsigned seed, int count)
{
    std::mt19937 random(seed);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::vector<TAction> actions;
    actions.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // Selector clicks most of the time, as when a user reads resistors.
        const int roll = below(100);
        TAction action;
        action.kind = roll < 40 ? TKind::SelectorClick : TKind(below(KindCount));
        switch (action.kind) {
        case TKind::SelectorClick:
            action.which = below(SelectorCount);
            break;
        case TKind::TabClick:
            action.which = below(4);
            break;
        case TKind::BandCountByMouse:
        case TKind::BandCountByKeys:
            action.which = 3 + below(4);
            break;
        case TKind::Dialog:
            action.which = below(int(DialogRows.size()));
            action.alt = below(2) == 1;
            break;
        case TKind::LinkClick:
            action.which = below(2);
            break;
        case TKind::PasteValue:
            action.which = below(EmptyClipboard + 1);
            action.alt = below(2) == 1;
            break;
        case TKind::TypedValue:
            action.which = below(int(TypedTexts.size()));
            action.alt = below(4) == 0;
            break;
        default:
            break;
        }
        // Anywhere in the client area below the menu bar, status bar included.
        action.at = QPoint(below(449), below(516));
        action.wheelDelta = below(2) ? 120 : -120;
        action.colors = unsigned(random());
        actions.push_back(action);
    }
    return actions;
}

// The window's keyboard stops, in tab order.
enum TStop { TabRowStop, GridStop, ReadingLineStop, StopCount };

// What the window should show, worked out without looking at it.
struct TModel
{
    TReading reading;
    int page = 0;   // the tab in front: 0 for three bands to 3 for six
    int opened = 0; // addresses the links opened
    int stop = TabRowStop; // where the keyboard is

    int BandCount() const { return GridTabs[std::size_t(page)].bandCount; }

    // A new band count comes with its reset, and the keyboard on the tab row.
    void BringToFront(int newPage)
    {
        if (newPage == page)
            return;
        page = newPage;
        ResetReading(reading, BandCount());
        stop = TabRowStop;
    }

    // A value given as text: false when no bands show it, and nothing
    // changes. Otherwise its bands are chosen on the tab in front when they
    // fit there, else on the fewest bands that show it, brought to the front
    // as the menu brings them; a band the text does not give stays.
    bool ApplyValue(const std::string& text)
    {
        const TValueReadout readout = ReadValueText(text);
        const auto* request = std::get_if<TValueRequest>(&readout);
        if (!request)
            return false;
        TBandsOutcome outcome = BandsForValue(*request, BandCount());
        if (!std::holds_alternative<TValueBands>(outcome)) {
            const std::optional<int> fewest = SmallestBandCount(*request);
            if (!fewest)
                return false;
            BringToFront(*fewest - MinBandCount);
            outcome = BandsForValue(*request, BandCount());
        }
        const auto& bands = std::get<TValueBands>(outcome);
        for (int band = 1; band <= BandCount(); ++band) {
            if (const auto color = bands.colors[std::size_t(band - 1)])
                SelectBandColor(reading, BandCount(), band, *color);
        }
        return true;
    }

    // A left click at a point of the front sheet: the selector of the front
    // grid that stands there, if any.
    void ClickOnSheet(QPoint at)
    {
        const TGridTab& tab = GridTabs[std::size_t(page)];
        for (const TSelector& selector : SelectorsOf(tab.bandCount)) {
            const QRect place(tab.columnLefts[std::size_t(selector.band - 1)],
                              SelectorTop(selector.color), tab.columnWidth, SelectorHeight);
            if (place.contains(at))
                SelectBandColor(reading, selector.bandCount, selector.band, selector.color);
        }
    }
};

// Where the form puts the reading panel in the client area.
constexpr QRect ReadingPanelPlace(0, 8, 449, 105);

QPoint SelectorCentre(const TSelector& selector)
{
    const TGridTab& tab = GridTabs[std::size_t(selector.bandCount - MinBandCount)];
    return QRect(tab.columnLefts[std::size_t(selector.band - 1)], SelectorTop(selector.color),
                 tab.columnWidth, SelectorHeight)
        .center();
}

// Drives one main window and its model through actions.
class TExerciser
{
public:
    TExerciser()
    {
        probe = std::make_unique<TMainWindowProbe>();
        ready = probe->Ready();
        if (ready)
            focusOwner = QApplication::focusWidget();
        SetShellOpenHandler([this](const QString&) { ++opened; });
    }

    ~TExerciser() { SetShellOpenHandler({}); }

    bool Ready() const { return ready && focusOwner; }

    // Carries out the action on the window and on the model; then an empty
    // string if the window shows what the model says, else what differs.
    QString Step(const TAction& action)
    {
        Perform(action);
        return Compare();
    }

private:
    TMain& Window() const { return probe->Window(); }
    QWindow* Handle() const { return Window().windowHandle(); }
    TPageControl* Pages() const
    {
        return probe->Find<TPageControl>(QStringLiteral("PageControl1"));
    }
    QMenuBar* Bar() const { return probe->Find<QMenuBar>(QStringLiteral("MainMenu1")); }

    // A point of the client area in the window's own coordinates.
    QPoint FromClient(QPoint at) const
    {
        return probe->Find(QStringLiteral("ClientArea"))->mapTo(&Window(), at);
    }

    QPoint Centre(const QWidget* control) const
    {
        return control->mapTo(&Window(), control->rect().center());
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::keyClick(Handle(), key, modifiers);
    }

    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(Handle(), button, {}, at);
    }

    // Escape until no menu is open and the menu bar has let go of the keys.
    void LeaveMenus() const
    {
        for (int i = 0; i < 3 && (QApplication::activePopupWidget() || Bar()->activeAction()); ++i)
            Key(Qt::Key_Escape);
    }

    // What a left click at a client point means to the model.
    void ModelLeftClick(QPoint at)
    {
        const QPoint inWindow = FromClient(at);
        // The reading panel lies over the top row of the page control and
        // takes no clicks.
        if (ReadingPanelPlace.contains(at))
            return;
        QTabBar* tabs = Pages()->tabBar();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->tabRect(tab).contains(tabs->mapFrom(&Window(), inWindow)))
                model.BringToFront(tab);
        }
        ModelPressOnTabRow(at);
        for (const char* link : Links) {
            const QWidget* label = probe->Find(QString::fromLatin1(link));
            if (label->rect().contains(label->mapFrom(&Window(), inWindow)))
                ++model.opened;
        }
        const QWidget* sheet = Pages()->currentWidget();
        const QPoint onSheet = sheet->mapFrom(&Window(), inWindow);
        if (sheet->rect().contains(onSheet))
            model.ClickOnSheet(onSheet);
    }

    // Any button pressed on the tab row gives it the keyboard (where the
    // reading panel does not lie over it).
    void ModelPressOnTabRow(QPoint at)
    {
        if (ReadingPanelPlace.contains(at))
            return;
        QTabBar* tabs = Pages()->tabBar();
        if (tabs->rect().contains(tabs->mapFrom(&Window(), FromClient(at))))
            model.stop = TabRowStop;
    }

    void Perform(const TAction& action)
    {
        switch (action.kind) {
        case TKind::SelectorClick: {
            const QPoint onSheet = SelectorCentre(Selectors[std::size_t(action.which)]);
            model.ClickOnSheet(onSheet);
            Click(Pages()->currentWidget()->mapTo(&Window(), onSheet));
            break;
        }
        case TKind::TabClick: {
            QTabBar* tabs = Pages()->tabBar();
            model.BringToFront(action.which);
            model.stop = TabRowStop;
            Click(tabs->mapTo(&Window(), tabs->tabRect(action.which).center()));
            break;
        }
        // The arrows turn the band count on the tab row only: in the grid
        // they move the keyboard there, on the reading line they do nothing.
        case TKind::ArrowLeft:
            if (model.stop == TabRowStop)
                model.BringToFront(std::max(0, model.page - 1));
            Key(Qt::Key_Left);
            break;
        case TKind::ArrowRight:
            if (model.stop == TabRowStop)
                model.BringToFront(std::min(3, model.page + 1));
            Key(Qt::Key_Right);
            break;
        case TKind::ControlTab:
            model.BringToFront((model.page + 1) % 4);
            Key(Qt::Key_Tab, Qt::ControlModifier);
            break;
        case TKind::ControlShiftTab:
            model.BringToFront((model.page + 3) % 4);
            Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case TKind::BandCountByMouse: {
            model.BringToFront(action.which - 3);
            auto* options = probe->Find<QMenu>(QStringLiteral("Monosti1"));
            Click(Bar()->mapTo(&Window(), Bar()->actionGeometry(options->menuAction()).center()));
            if (options->isVisible()) {
                auto* item = probe->Find<QAction>(
                    QString::fromLatin1(BandCountItems[std::size_t(action.which - 3)]));
                QTest::mouseClick(options->windowHandle(), Qt::LeftButton, {},
                                  options->actionGeometry(item).center());
            }
            // The item of the band count in force is disabled: choosing it
            // leaves the menu open, and the user escapes from it.
            LeaveMenus();
            break;
        }
        case TKind::BandCountByKeys:
            model.BringToFront(action.which - 3);
            Key(Qt::Key_M, Qt::AltModifier);
            Key(Qt::Key(Qt::Key_0 + action.which));
            LeaveMenus();
            break;
        case TKind::Dialog:
            ShowDialog(action);
            break;
        case TKind::LinkClick: {
            ++model.opened;
            Click(Centre(probe->Find(QString::fromLatin1(Links[std::size_t(action.which)]))));
            break;
        }
        case TKind::TabKey:
            model.stop = (model.stop + 1) % StopCount;
            Key(Qt::Key_Tab);
            break;
        case TKind::ShiftTabKey:
            model.stop = (model.stop + StopCount - 1) % StopCount;
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case TKind::PasteValue:
            PasteValue(action);
            break;
        case TKind::TypedValue:
            TypeValue(action);
            break;
        case TKind::RightClick:
            ModelPressOnTabRow(action.at);
            // Over the reading line the button brings up the line's context
            // menu, which the user leaves with Escape.
            if (OverReadingLine(action.at)) {
                menuEscaper = std::make_unique<QObject>();
                EscapeMenuWhenUp(50);
            }
            Click(FromClient(action.at), Qt::RightButton);
            menuEscaper.reset();
            ActivateAgain();
            break;
        case TKind::MiddleClick:
            ModelPressOnTabRow(action.at);
            Click(FromClient(action.at), Qt::MiddleButton);
            break;
        case TKind::DoubleClick:
            // A click, then a double-click: the second press does what a
            // press does, once.
            ModelLeftClick(action.at);
            QTest::mouseDClick(Handle(), Qt::LeftButton, {}, FromClient(action.at));
            // Over the reading line it opens the line's editor, which Escape
            // closes, handing the keyboard to the line.
            if (OverReadingLine(action.at)) {
                Key(Qt::Key_Escape);
                model.stop = ReadingLineStop;
            }
            break;
        case TKind::Wheel: {
            const QPoint at = FromClient(action.at);
            QWheelEvent wheel(at, Window().mapToGlobal(at), {}, {0, action.wheelDelta},
                              Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            QCoreApplication::sendEvent(Handle(), &wheel);
            break;
        }
        case TKind::ClickAnywhere:
            ModelLeftClick(action.at);
            Click(FromClient(action.at));
            break;
        case TKind::Escape:
            Key(Qt::Key_Escape);
            break;
        case TKind::AltAlone:
            Key(Qt::Key_Alt);
            Key(Qt::Key_Escape);
            break;
        }
    }

    bool OverReadingLine(QPoint at) const
    {
        const QWidget* line = probe->Find(QStringLiteral("ReadingLine"));
        return line->rect().contains(line->mapFrom(&Window(), FromClient(at)));
    }

    // Once a context menu is up (in its loop), presses Escape on it; looks
    // again every few milliseconds until then.
    void EscapeMenuWhenUp(int triesLeft)
    {
        QTimer::singleShot(5, menuEscaper.get(), [this, triesLeft] {
            QWidget* menu = QApplication::activePopupWidget();
            if (!menu) {
                if (triesLeft > 0)
                    EscapeMenuWhenUp(triesLeft - 1);
                return;
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        });
    }

    enum TClosing { ByButton, ByCloseBox, ByEnter };

    // Once a dialog is up (in its modal loop), closes it by its button, its
    // close box or Enter. Until then it looks again every few milliseconds: a
    // menu may run posted events before the dialog's loop starts.
    void CloseDialogWhenUp(const QString& name, TClosing closing, int triesLeft)
    {
        QTimer::singleShot(5, closer.get(), [this, name, closing, triesLeft] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) {
                if (triesLeft > 0)
                    CloseDialogWhenUp(name, closing, triesLeft - 1);
                return;
            }
            dialogSeen = true;
            if (!QTest::qWaitForWindowExposed(dialog))
                dialogProblem =
                    QStringLiteral("dialog %1 was never shown").arg(dialog->objectName());
            if (dialog->objectName() != name)
                dialogProblem = QStringLiteral("dialog %1 came up").arg(dialog->objectName());
            if (closing == ByCloseBox) {
                dialog->windowHandle()->close();
            } else if (closing == ByEnter) {
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
            } else {
                const QWidget* button = dialog->findChild<QWidget*>(QStringLiteral("FlatButton1"));
                QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                                  button->mapTo(dialog, button->rect().center()));
            }
            if (QWidget* still = QApplication::activeModalWidget()) {
                dialogProblem = QStringLiteral("dialog %1 did not close").arg(still->objectName());
                still->close();
            }
        });
    }

    // Opens a dialog of the "Pomoc" menu and closes it again while it is up.
    void ShowDialog(const TAction& action)
    {
        const TDialogRow& row = DialogRows[std::size_t(action.which)];
        const bool byMouse = action.alt;
        const bool byCloseBox = action.alt;
        closer = std::make_unique<QObject>();
        dialogSeen = false;
        CloseDialogWhenUp(QString::fromLatin1(row.name), byCloseBox ? ByCloseBox : ByButton, 200);
        auto* help = probe->Find<QMenu>(QStringLiteral("Oprogramu1"));
        if (byMouse) {
            Click(Bar()->mapTo(&Window(), Bar()->actionGeometry(help->menuAction()).center()));
            QMenu* menu = help;
            for (const char* name : row.items) {
                if (!name || !menu || !menu->isVisible())
                    break;
                QAction* item = probe->Find<QAction>(QString::fromLatin1(name));
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                                  menu->actionGeometry(item).center());
                menu = item->menu();
            }
        } else {
            Key(Qt::Key_P, Qt::AltModifier);
            for (const char* key = row.keys; *key; ++key)
                Key(Qt::Key(Qt::Key_A + (*key - 'A')));
        }
        // What did not come up is not waited for.
        closer.reset();
        ActivateAgain();
        if (!dialogSeen)
            dialogProblem =
                QStringLiteral("dialog %1 did not come up").arg(QString::fromLatin1(row.name));
        LeaveMenus();
    }

    // Offscreen there is no window manager to hand the activation back to
    // the main window when a dialog goes away: do what it would. (The test
    // under a real window manager checks the handover itself.)
    void ActivateAgain()
    {
        if (!QApplication::activeWindow()) {
            Window().activateWindow();
            if (!QTest::qWaitForWindowActive(&Window()))
                dialogProblem = QStringLiteral("the main window was not active again");
        }
        // The focus comes back through the window system's queue, which a
        // busy machine may not have emptied yet when a popup has closed.
        if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }))
            dialogProblem = QStringLiteral("the focus did not come back");
    }

    // Runs the keys that give the window a value. Where the model refuses the
    // value, a message box must come up (it is closed by Enter); where it
    // takes it, none may.
    void GiveValue(const std::function<void()>& keys, bool refused)
    {
        closer = std::make_unique<QObject>();
        dialogSeen = false;
        CloseDialogWhenUp(QStringLiteral("WarningBox"), ByEnter, 200);
        keys();
        closer.reset();
        ActivateAgain();
        if (dialogSeen != refused)
            dialogProblem = refused ? QStringLiteral("no message box for a refused value")
                                    : QStringLiteral("a message box for a value taken");
    }

    void PasteValue(const TAction& action)
    {
        std::string text;
        if (action.which == ShownLineText) {
            // What the window copies is the line the model shows.
            text = ReadingLineText(model.reading);
            QGuiApplication::clipboard()->clear();
            Key(Qt::Key_C, Qt::ControlModifier);
            const QString copied = QGuiApplication::clipboard()->text();
            if (copied != QString::fromStdString(text))
                dialogProblem = QStringLiteral("Ctrl+C copied \"%1\"").arg(copied);
        } else {
            if (action.which == RandomLineText)
                text = RandomLine(action.colors);
            else if (action.which < ShownLineText)
                text = PastedTexts[std::size_t(action.which)];
            if (text.empty())
                QGuiApplication::clipboard()->clear();
            else
                QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        }
        const bool taken = !text.empty() && model.ApplyValue(text);
        GiveValue(
            [&] {
                if (action.alt)
                    Key(Qt::Key_Insert, Qt::ShiftModifier);
                else
                    Key(Qt::Key_V, Qt::ControlModifier);
            },
            !taken);
    }

    // Typing on the reading line opens its editor; elsewhere the keys of a
    // value mean nothing to this action, which then does nothing.
    void TypeValue(const TAction& action)
    {
        if (model.stop != ReadingLineStop)
            return;
        const std::string text = TypedTexts[std::size_t(action.which)];
        for (const char character : text)
            QTest::keyClick(Handle(), character);
        if (action.alt) {
            Key(Qt::Key_Escape);
            return;
        }
        const bool taken = model.ApplyValue(text);
        GiveValue([&] { Key(Qt::Key_Return); }, !taken);
        if (taken)
            return;
        // A refused text stays in the editor, to be corrected; the user
        // gives up with Escape, which hands the keyboard back to the line.
        const auto* editor = Window().findChild<QWidget*>(QStringLiteral("ReadingLineEditor"));
        if (!editor || !editor->isVisible() || !editor->hasFocus())
            dialogProblem = QStringLiteral("the editor closed after a refusal");
        Key(Qt::Key_Escape);
    }

    // The stop that a control with the keyboard is, or -1 for none of them:
    // the tab row, a selector of the grid in front, the reading line.
    int StopOf(const QWidget* focus) const
    {
        if (!focus)
            return -1;
        if (focus == focusOwner)
            return TabRowStop;
        if (focus->objectName() == QLatin1String("ReadingLine"))
            return ReadingLineStop;
        if (focus->parentWidget() == Pages()->currentWidget() &&
            focus->objectName().startsWith(QLatin1String("Panel")))
            return GridStop;
        return -1;
    }

    QString Compare()
    {
        QStringList differences;
        if (!dialogProblem.isEmpty())
            differences << std::exchange(dialogProblem, QString());
        for (int slot = 0; slot < ReadingSlotCount; ++slot) {
            const QString shown =
                probe->Caption(QString::fromLatin1(SlotLabels[std::size_t(slot)]));
            const QString expected = QString::fromStdString(model.reading.Text(TReadingSlot(slot)));
            if (shown != expected)
                differences << QStringLiteral("%1 shows \"%2\", expected \"%3\"")
                                   .arg(QString::fromLatin1(SlotLabels[std::size_t(slot)]), shown,
                                        expected);
        }
        for (int band = 1; band <= MarkerCount; ++band) {
            const TColor shown =
                probe->MarkerColor(QString::fromLatin1(Markers[std::size_t(band - 1)]));
            if (shown != model.reading.Marker(band))
                differences << QStringLiteral("%1 is %2, expected %3")
                                   .arg(QString::fromLatin1(Markers[std::size_t(band - 1)]))
                                   .arg(shown, 6, 16, QLatin1Char('0'))
                                   .arg(model.reading.Marker(band), 6, 16, QLatin1Char('0'));
        }
        if (Pages()->currentIndex() != model.page)
            differences << QStringLiteral("tab %1 in front, expected %2")
                               .arg(Pages()->currentIndex() + 1)
                               .arg(model.page + 1);
        for (int page = 0; page < 4; ++page) {
            const bool enabled =
                probe->Find<QAction>(QString::fromLatin1(BandCountItems[std::size_t(page)]))
                    ->isEnabled();
            if (enabled != (page != model.page))
                differences << QStringLiteral("%1 %2").arg(
                    QString::fromLatin1(BandCountItems[std::size_t(page)]),
                    enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        }
        if (StopOf(QApplication::focusWidget()) != model.stop) {
            const QWidget* focus = QApplication::focusWidget();
            differences << QStringLiteral("focus on %1 %2, expected stop %3")
                               .arg(focus ? QString::fromLatin1(focus->metaObject()->className())
                                          : QStringLiteral("nothing"),
                                    focus ? focus->objectName() : QString())
                               .arg(model.stop);
        }
        if (QApplication::activePopupWidget())
            differences << QStringLiteral("a menu is still open");
        if (Bar()->activeAction())
            differences << QStringLiteral("the menu bar still highlights %1")
                               .arg(Bar()->activeAction()->objectName());
        for (QWidget* topLevel : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog*>(topLevel))
                differences << QStringLiteral("dialog %1 left behind").arg(topLevel->objectName());
        }
        if (opened != model.opened)
            differences
                << QStringLiteral("%1 addresses opened, expected %2").arg(opened).arg(model.opened);
        return differences.join(QStringLiteral("; "));
    }

    std::unique_ptr<TMainWindowProbe> probe;
    bool ready = false;
    QWidget* focusOwner = nullptr;
    TModel model;
    int opened = 0;
    QString dialogProblem;
    std::unique_ptr<QObject> closer; // cancels a closer still waiting
    // Cancels a context menu's escape still waiting.
    std::unique_ptr<QObject> menuEscaper;
    bool dialogSeen = false;
};

struct TFailure
{
    std::size_t step; // index of the action after which the window differed
    QString difference;
};

// Runs the actions on a fresh window; the first step at which the window
// and the model differ, if any.
std::optional<TFailure> Run(const std::vector<TAction>& actions)
{
    TExerciser exerciser;
    if (!exerciser.Ready())
        return TFailure{0, QStringLiteral("the window did not come up")};
    for (std::size_t step = 0; step < actions.size(); ++step) {
        QString difference = exerciser.Step(actions[step]);
        if (!difference.isEmpty())
            return TFailure{step, difference};
    }
    return std::nullopt;
}

// Drops actions as long as the run still fails, halves first, then smaller
// pieces, within a fixed number of runs.
std::vector<TAction> Shrink(std::vector<TAction> actions)
{
    int runsLeft = 400;
    for (std::size_t piece = std::max<std::size_t>(actions.size() / 2, 1);
         piece >= 1 && runsLeft > 0;) {
        bool dropped = false;
        for (std::size_t from = 0; from < actions.size() && runsLeft > 0;) {
            std::vector<TAction> shorter = actions;
            shorter.erase(shorter.begin() + std::ptrdiff_t(from),
                          shorter.begin() + std::ptrdiff_t(std::min(from + piece, shorter.size())));
            --runsLeft;
            if (!shorter.empty()) {
                if (const auto failure = Run(shorter)) {
                    shorter.resize(failure->step + 1);
                    actions = std::move(shorter);
                    dropped = true;
                    continue;
                }
            }
            from += piece;
        }
        if (!dropped) {
            if (piece == 1)
                break;
            piece /= 2;
        }
    }
    return actions;
}

unsigned EnvNumber(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says on every popup and dialog that it cannot grab
// the keyboard or raise a window; thousands of actions would drown the report.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

} // namespace

class TestExerciser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UseProgramLook();
        previousHandler = qInstallMessageHandler(&FilterMessages);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void randomActionsMatchTheModel();
};

void TestExerciser::randomActionsMatchTheModel()
{
    const unsigned seed = EnvNumber("ODPORNIK_EXERCISER_SEED", 1);
    const int count = int(EnvNumber("ODPORNIK_EXERCISER_ACTIONS", 3000));
    const std::vector<TAction> actions = MakeActions(seed, count);

    QElapsedTimer clock;
    clock.start();
    std::optional<TFailure> failure;
    std::size_t done = 0;
    {
        TExerciser exerciser;
        QVERIFY(exerciser.Ready());
        for (; done < actions.size(); ++done) {
            QString difference = exerciser.Step(actions[done]);
            if (!difference.isEmpty()) {
                failure = TFailure{done, difference};
                break;
            }
        }
    }
    const double seconds = double(clock.elapsed()) / 1000.0;
    qInfo("seed %u: %zu actions in %.1f s, %.0f actions per second", seed, done, seconds,
          seconds > 0 ? double(done) / seconds : 0.0);
    if (!failure)
        return;
    // Said at once: shrinking a long run takes a while.
    qInfo("seed %u, action %zu (%s): %s", seed, failure->step + 1,
          qPrintable(Describe(actions[failure->step])), qPrintable(failure->difference));

    std::vector<TAction> failing(actions.begin(),
                                 actions.begin() + std::ptrdiff_t(failure->step + 1));
    const std::vector<TAction> shortest = Shrink(failing);
    const auto again = Run(shortest);
    QString report =
        QStringLiteral("seed %1, action %2 (%3): %4\nshortest failing list (%5 actions):")
            .arg(seed)
            .arg(failure->step + 1)
            .arg(Describe(actions[failure->step]), failure->difference)
            .arg(shortest.size());
    for (const TAction& action : shortest)
        report += QStringLiteral("\n  ") + Describe(action);
    if (again)
        report += QStringLiteral("\nthere: ") + again->difference;
    QFAIL(qPrintable(report));
}

QTEST_MAIN(TestExerciser)
#include "tst_exerciser.moc"

// How the main window's user actions compare with a reference window made of
// plain Qt widgets, measured in one run on one machine. The reference has what
// the main window has, widget for widget (a menu bar, the reading line, six
// markers, a picture, four tab pages with a label for every header and
// selector, two links and a status bar), so a ratio near 1 means our controls
// cost what Qt's own do. The figures are ratios so that they say something on
// any machine; absolute times move with the load.
//
//   odpornik-bench [rounds] [--no-header]     (default 200 rounds)
//
// Clicks are real mouse events: they enter through the window as the window
// system delivers them, so hint routing, enter/leave and the tab bar all run.

#include "BenchTable.h"
#include "app/GridLayout.h"
#include "app/TMain.h"
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/controls/Utf8.h"
#include "toolkit/input/TClickTracker.h"
#include "toolkit/look/ProgramLook.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The median of rounds, in microseconds: steadier than the mean when the
// machine is busy with something else for a moment.
double MedianMicroseconds(int rounds, const std::function<void()>& action)
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(rounds));
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        action();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[static_cast<std::size_t>(rounds / 2)];
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "odpornik-bench: %s\n", what);
    std::exit(1);
}

// Counts the paint events a widget receives: proof that an action was carried
// all the way to the screen.
class TPaintCounter : public QObject
{
public:
    explicit TPaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// A left click on the widget's centre as the window system delivers it, then
// the repaint of what changed.
void ClickAndRepaint(QWidget* widget)
{
    QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, widget->rect().center());
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

void ShowAndWait(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        Fail("a window never showed");
}

// A label that reports clicks: the least a plain Qt widget needs to act as a
// selector.
class TPlainSelector : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (onClick && rect().contains(event->position().toPoint()))
            onClick();
    }
};

// The reference window: the main window's widgets, one for one, as plain Qt
// widgets at the same places, with a click that writes a digit and colours a
// marker.
struct TReferenceWindow
{
    QMainWindow window;
    QTabWidget* tabs = nullptr;
    QLabel* digit = nullptr;
    QWidget* marker = nullptr;
    std::vector<TPlainSelector*> firstColumn; // the selectors of band 1, 4 bands

    TReferenceWindow()
    {
        window.menuBar()->addMenu(QStringLiteral("Možnosti"));
        window.menuBar()->addMenu(QStringLiteral("Pomoc"));
        window.menuBar()->addAction(QStringLiteral("Konec"));
        auto* client = new QWidget;
        client->setFixedSize(449, 516);
        client->setAutoFillBackground(true);
        window.setCentralWidget(client);

        (new QWidget(client))->setGeometry(0, 0, 449, 9);
        (new QLabel(QStringLiteral("https://example.org/"), client))->move(248, 480);
        (new QLabel(QStringLiteral("mail@example.org"), client))->move(56, 480);

        tabs = new QTabWidget(client);
        tabs->setGeometry(8, 112, 433, 361);
        for (const TGridTab& tab : GridTabs) {
            auto* page = new QWidget;
            for (int band = 1; band <= tab.bandCount; ++band) {
                auto* header = new QLabel(QString::fromStdString(HeaderCaption(band)), page);
                header->setGeometry(tab.columnLefts[band - 1], HeaderTop, tab.columnWidth,
                                    HeaderHeight);
            }
            for (const TSelector& selector : SelectorsOf(tab.bandCount)) {
                auto* label = new TPlainSelector(FromUtf8(BandColorName(selector.color)), page);
                label->setGeometry(tab.columnLefts[selector.band - 1], SelectorTop(selector.color),
                                   tab.columnWidth, SelectorHeight);
                label->setAlignment(Qt::AlignCenter);
                label->setAutoFillBackground(true);
                if (tab.bandCount == 4 && selector.band == 1)
                    firstColumn.push_back(label);
            }
            tabs->addTab(page, FromUtf8(tab.caption));
        }

        auto* panel = new QWidget(client);
        panel->setGeometry(0, 8, 449, 105);
        for (int slot = 0; slot < 9; ++slot) {
            auto* label = new QLabel(QStringLiteral("0"), panel);
            label->move(104 + 16 * slot, 8);
            if (slot == 1)
                digit = label;
        }
        auto* picture = new QLabel(panel);
        picture->setGeometry(8, 32, 433, 65);
        QPixmap blank(433, 65);
        blank.fill(Qt::white);
        picture->setPixmap(blank);
        for (int band = 0; band < 6; ++band) {
            auto* plain = new QWidget(panel);
            plain->setGeometry(112 + 40 * band, 40, 33, 41);
            plain->setAutoFillBackground(true);
            if (band == 0)
                marker = plain;
        }
        auto* status = new QStatusBar(client);
        status->setGeometry(0, 497, 449, 19);

        for (std::size_t i = 0; i < firstColumn.size(); ++i) {
            firstColumn[i]->onClick = [this, i] {
                digit->setText(QString::number(i));
                QPalette palette = marker->palette();
                palette.setColor(QPalette::Window, i % 2 ? Qt::yellow : Qt::red);
                marker->setPalette(palette);
            };
        }
    }
};

int WidgetCount(const QWidget& window)
{
    return static_cast<int>(window.findChildren<QWidget*>().size());
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseProgramLook();
    RepaintWindowlessControlsOnExpose();
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool header = std::erase(args, std::string("--no-header")) == 0;
    const int rounds = !args.empty() ? std::max(1, std::atoi(args[0].c_str())) : 200;

    TMain window;
    ShowAndWait(&window);
    TReferenceWindow reference;
    ShowAndWait(&reference.window);

    auto* tabRow = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->tabBar();
    QTabBar* referenceTabRow = reference.tabs->tabBar();
    auto ClickTab = [](QTabBar* row, int index) {
        QWidget* top = row->window();
        const QPoint at = row->mapTo(top, row->tabRect(index).center());
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    };

    // A band-count change: the 4-band tab and back to 3 bands, as the user
    // clicks them. The first change of each tab builds what it shows and is
    // not counted.
    ClickTab(tabRow, 1);
    ClickTab(tabRow, 0);
    ClickTab(referenceTabRow, 1);
    ClickTab(referenceTabRow, 0);
    int tab = 0;
    const double tabProgram = MedianMicroseconds(rounds, [&] { ClickTab(tabRow, tab = 1 - tab); });
    if (window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex() != tab)
        Fail("the band-count tab did not follow the clicks");
    tab = 0;
    const double tabReference =
        MedianMicroseconds(rounds, [&] { ClickTab(referenceTabRow, tab = 1 - tab); });

    // A colour click on 4 bands: the handler, the marker and labels it
    // changes, and their repaint.
    ClickTab(tabRow, 1);
    ClickTab(referenceTabRow, 1);
    const auto fourBands = SelectorsOf(4);
    QWidget* firstColours[2] = {
        window.findChild<QWidget*>(QString::fromStdString(PanelName(PanelNumber(fourBands[0])))),
        window.findChild<QWidget*>(QString::fromStdString(PanelName(PanelNumber(fourBands[1]))))};
    auto* marker = window.findChild<QWidget*>(QStringLiteral("prvni"));
    if (!firstColours[0] || !firstColours[1] || !marker)
        Fail("selectors not found");
    const TPaintCounter markerPaints(marker);
    const TPaintCounter referencePaints(reference.marker);
    int flip = 0;
    const double clickProgram =
        MedianMicroseconds(rounds, [&] { ClickAndRepaint(firstColours[flip = 1 - flip]); });
    const double clickReference = MedianMicroseconds(rounds, [&] {
        ClickAndRepaint(reference.firstColumn[static_cast<std::size_t>(flip = 1 - flip)]);
    });
    if (markerPaints.count < rounds || referencePaints.count < rounds)
        Fail("a click did not repaint the marker");

    // Painting the whole window, as when it is uncovered.
    for (int page = 0; page < 4; ++page)
        ClickTab(tabRow, page); // every grid built, as in the reference
    ClickTab(tabRow, 0);
    ClickTab(referenceTabRow, 0);
    const double paintProgram = MedianMicroseconds(rounds, [&] { window.grab(); });
    const double paintReference = MedianMicroseconds(rounds, [&] { reference.window.grab(); });

    if (header)
        ReportHeader();
    // A click should cost what a plain widget's does.
    ReportRow("click a colour, repaint (us)", clickProgram, clickReference, 1.05);
    ReportRow("change the band count, repaint (us)", tabProgram, tabReference);
    const std::string paintRow = "repaint the whole window (us; " +
                                 std::to_string(WidgetCount(window)) + " / " +
                                 std::to_string(WidgetCount(reference.window)) + " widgets)";
    ReportRow(paintRow.c_str(), paintProgram, paintReference);
    return 0;
}

// The grid from the keyboard: Tab goes from the tab row into the front grid
// (one stop) and on to the reading line; the arrows, Home and End move the
// focus as the grid stands on the screen; Space and Enter choose as a click
// does; the focused selector shows the focus mark and its hint; a click
// leaves the focus where it is; and with the focus on the tab row the window
// looks exactly as without any of this. Keys go in through the window, as
// the window system's would.
#include "TMainWindowTest.h"

#include "reading/Reading.h"

#include <QApplication>
#include <QKeySequence>
#include <QWindow>

#include <cstdlib>
#include <optional>

namespace {

const QString ReadingLineName = QStringLiteral("ReadingLine");

// The tab of each band count, 3 bands first, its sheet and its band-count
// menu item.
const QStringList TabCaptions{"3 proužky", "4 proužky", "5 proužků", "6 proužků"};
const QStringList Sheets{"TabSheet3", "TabSheet1", "TabSheet2", "TabSheet4"};
const QStringList BandCountItems{"N3prouky1", "N4prouky1", "N5prouk1", "N6prouk1"};

// The label that shows each slot of the reading, and the marker of each band.
const std::array<std::pair<TReadingSlot, const char*>, 8> SlotLabels{{
    {rsDigitA, "Label10"},
    {rsCommaAB, "Label5"},
    {rsDigitB, "Label2"},
    {rsCommaBC, "Label6"},
    {rsDigitC, "Label3"},
    {rsUnit, "Label4"},
    {rsTolerance, "Label7"},
    {rsTempCoefficient, "Label11"},
}};
const QStringList Markers{"prvni", "druhy", "treti", "ctvrty", "paty", "sesty"};

QString PanelOf(const TSelector& selector)
{
    return QString::fromStdString(PanelName(PanelNumber(selector)));
}

} // namespace

class TestGridKeys : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void tabRowKeepsTheFocus();
    void pageKeysFromEveryStop_data();
    void pageKeysFromEveryStop();
    void tabOrder_data();
    void tabOrder();
    void movesFollowTheGridOnTheScreen_data();
    void movesFollowTheGridOnTheScreen();
    void acrossLandsOnTheChosenColour();
    void tabLandsOnTheChosenColour();
    void chooseKeysDoWhatAClickDoes_data();
    void chooseKeysDoWhatAClickDoes();
    void clickLeavesTheFocus();
    void focusMarkAndHint();
    void tabRowLooksAsBefore();

private:
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(probe->Window().windowHandle(), key, modifiers);
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }
    QString FocusName() const { return Focus() ? Focus()->objectName() : QString(); }
    void BringToFront(int bandCount) const
    {
        probe->ClickTab(TabCaptions[bandCount - MinBandCount]);
        QCOMPARE(probe->TabRow()->currentIndex(), bandCount - MinBandCount);
        probe->TabRow()->setFocus(); // the click gave it the focus; say so plainly
    }
    // Into the grid with Tab, then to a selector by the keys themselves: Left
    // to band 1, Right to the band, Home, Down to the colour.
    void FocusByKeys(const TSelector& target) const;
};

void TestGridKeys::FocusByKeys(const TSelector& target) const
{
    probe->TabRow()->setFocus();
    Press(Qt::Key_Tab);
    for (int band = 1; band < MaxBandCount; ++band)
        Press(Qt::Key_Left);
    for (int band = 1; band < target.band; ++band)
        Press(Qt::Key_Right);
    Press(Qt::Key_Home);
    for (int step = 0; step < 12 && FocusName() != PanelOf(target); ++step)
        Press(Qt::Key_Down);
}

void TestGridKeys::tabRowKeepsTheFocus()
{
    // At start, and after every band-count change, however it came.
    QCOMPARE(Focus(), probe->TabRow());
    Press(Qt::Key_Tab);
    QVERIFY(Focus() != probe->TabRow());
    Press(Qt::Key_Tab, Qt::ControlModifier); // from inside the grid
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet1"));
    QCOMPARE(Focus(), probe->TabRow());

    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab); // the reading line
    QCOMPARE(FocusName(), ReadingLineName);
    probe->Choose(QStringLiteral("N6prouk1"));
    QCOMPARE(Focus(), probe->TabRow());

    Press(Qt::Key_Tab);
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet2"));
    QCOMPARE(Focus(), probe->TabRow());
    // The tab row's own keys as before.
    Press(Qt::Key_Left);
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet1"));
}

// The three keyboard stops of the window, in tab order.
enum TStop { TabRowStop, GridStop, ReadingLineStop };

void TestGridKeys::pageKeysFromEveryStop_data()
{
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("front");  // the sheet in front afterwards
    QTest::addColumn<int>("focusStop"); // where the keyboard is afterwards

    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const std::array<std::pair<TStop, const char*>, 3> stops{
        {{TabRowStop, "tab row"}, {GridStop, "grid"}, {ReadingLineStop, "reading line"}}};
    for (const auto& [stop, name] : stops) {
        // From 4 bands: Ctrl+Tab to 5, Ctrl+Shift+Tab to 3, wherever the
        // keyboard is; the keyboard then on the tab row.
        QTest::addRow("Ctrl+Tab from the %s", name)
            << int(stop) << int(Qt::Key_Tab) << ctrl << "TabSheet2" << int(TabRowStop);
        QTest::addRow("Ctrl+Shift+Tab from the %s", name)
            << int(stop) << int(Qt::Key_Backtab) << ctrlShift << "TabSheet3" << int(TabRowStop);
    }
    // Left and Right keep their meaning where the keyboard is: the band count
    // on the tab row, the next band in the grid, nothing on the reading line.
    QTest::newRow("Right on the tab row")
        << int(TabRowStop) << int(Qt::Key_Right) << 0 << "TabSheet2" << int(TabRowStop);
    QTest::newRow("Right in the grid")
        << int(GridStop) << int(Qt::Key_Right) << 0 << "TabSheet1" << int(GridStop);
    QTest::newRow("Right on the reading line")
        << int(ReadingLineStop) << int(Qt::Key_Right) << 0 << "TabSheet1" << int(ReadingLineStop);
    QTest::newRow("Left on the reading line")
        << int(ReadingLineStop) << int(Qt::Key_Left) << 0 << "TabSheet1" << int(ReadingLineStop);
}

void TestGridKeys::pageKeysFromEveryStop()
{
    QFETCH(int, stop);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, front);
    QFETCH(int, focusStop);

    BringToFront(4);
    probe->ClickPanel(QStringLiteral("Panel2")); // band 1 brown: something to reset
    QVERIFY(probe->MarkerColor(QStringLiteral("prvni")) != clBandEmpty);
    for (int step = 0; step < stop; ++step)
        Press(Qt::Key_Tab);
    const auto stopOf = [this](const QWidget* widget) {
        if (widget == probe->TabRow())
            return int(TabRowStop);
        if (widget && widget->objectName() == ReadingLineName)
            return int(ReadingLineStop);
        return widget && widget->objectName().startsWith(QLatin1String("Panel")) ? int(GridStop)
                                                                                 : -1;
    };
    QCOMPARE(stopOf(Focus()), stop);

    Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(probe->TabInFront(), front);
    QCOMPARE(stopOf(Focus()), focusStop);
    // A new band count comes with its reset; the same one keeps the reading.
    const bool reset = probe->MarkerColor(QStringLiteral("prvni")) == clBandEmpty;
    QCOMPARE(reset, front != QStringLiteral("TabSheet1"));
}

void TestGridKeys::tabOrder_data()
{
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<QString>("firstSelector"); // band 1's first colour

    QTest::newRow("3 bands") << 3 << "Panel103";
    QTest::newRow("4 bands") << 4 << "Panel2";
    QTest::newRow("5 bands") << 5 << "Panel50";
    QTest::newRow("6 bands") << 6 << "Panel140";
}

void TestGridKeys::tabOrder()
{
    QFETCH(int, bandCount);
    QFETCH(QString, firstSelector);

    // Tab row, the grid in front (one stop), the reading line, and round.
    if (bandCount != 3)
        BringToFront(bandCount);
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), firstSelector);
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), ReadingLineName);
    Press(Qt::Key_Tab);
    QCOMPARE(Focus(), probe->TabRow());
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), ReadingLineName);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), firstSelector);
    // The grid is one stop wherever the focus is in it.
    Press(Qt::Key_Right);
    Press(Qt::Key_End);
    const QString moved = FocusName();
    QVERIFY(moved != firstSelector);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focus(), probe->TabRow());
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), moved);
}

void TestGridKeys::movesFollowTheGridOnTheScreen_data()
{
    QTest::addColumn<int>("bandCount");
    for (int bandCount = MinBandCount; bandCount <= MaxBandCount; ++bandCount)
        QTest::addRow("%d bands", bandCount) << bandCount;
}

// Every key on every selector of the grid, with no colour chosen, against
// the grid as it stands on the screen: Up and Down to the selector just
// above and below in the column, Home and End to its ends, Left and Right to
// the neighbouring column's selector in the nearest row (the upper of two as
// near); at the edges the focus stays. After each move the focused selector
// is the grid's one tab stop.
void TestGridKeys::movesFollowTheGridOnTheScreen()
{
    QFETCH(int, bandCount);
    if (bandCount != 3)
        BringToFront(bandCount);
    const QWidget* sheet = probe->Find(Sheets[bandCount - MinBandCount]);
    QList<TPanel*> selectors;
    for (const TSelector& selector : SelectorsOf(bandCount))
        selectors << probe->Find<TPanel>(PanelOf(selector));
    const auto expected = [&](const TPanel* from, Qt::Key key) -> const TPanel* {
        const QRect at = from->geometry();
        const TPanel* best = nullptr;
        int bestDistance = 1 << 30;
        for (const TPanel* other : selectors) {
            const QRect there = other->geometry();
            const bool sameColumn = there.x() == at.x();
            int distance = -1;
            switch (key) {
            case Qt::Key_Up:
                distance = sameColumn && there.y() < at.y() ? at.y() - there.y() : -1;
                break;
            case Qt::Key_Down:
                distance = sameColumn && there.y() > at.y() ? there.y() - at.y() : -1;
                break;
            case Qt::Key_Home:
                distance = sameColumn ? there.y() : -1;
                break;
            case Qt::Key_End:
                distance = sameColumn ? 1000 - there.y() : -1;
                break;
            case Qt::Key_Left:
            case Qt::Key_Right: {
                // The neighbouring column: the nearest column on that side.
                int columnGap = 1 << 30;
                for (const TPanel* any : selectors) {
                    const int gap = key == Qt::Key_Right ? any->x() - at.x() : at.x() - any->x();
                    if (gap > 0)
                        columnGap = std::min(columnGap, gap);
                }
                const int gap = key == Qt::Key_Right ? there.x() - at.x() : at.x() - there.x();
                distance = gap == columnGap ? std::abs(there.y() - at.y()) : -1;
                break;
            }
            default:
                break;
            }
            if (distance >= 0 && (!best || distance < bestDistance ||
                                  (distance == bestDistance && other->y() < best->y()))) {
                best = other;
                bestDistance = distance;
            }
        }
        return best ? best : from;
    };

    probe->TabRow()->setFocus();
    Press(Qt::Key_Tab);
    for (TPanel* from : selectors) {
        for (const Qt::Key key :
             {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right}) {
            from->setFocus();
            Press(key);
            const TPanel* target = expected(from, key);
            QVERIFY2(Focus() == target, qPrintable(QStringLiteral("%1, key %2: focus on %3, expected %4")
                                                       .arg(from->objectName())
                                                       .arg(QKeySequence(key).toString())
                                                       .arg(FocusName(), target->objectName())));
            int stops = 0;
            for (const TPanel* selector : selectors)
                stops += selector->focusPolicy() != Qt::NoFocus;
            QCOMPARE(stops, 1);
            QVERIFY(target->focusPolicy() != Qt::NoFocus);
        }
    }
    QCOMPARE(probe->Line(), QStringLiteral("R= ")); // moving chooses nothing
    QVERIFY(sheet->isVisible());
}

void TestGridKeys::acrossLandsOnTheChosenColour()
{
    // Four bands: band 2 has black chosen; Right from band 1's white and
    // Left from band 3's white land on it, not on band 2's white.
    BringToFront(4);
    probe->ClickPanel(QStringLiteral("Panel11")); // black, band 2
    FocusByKeys({4, 1, bcWhite});
    QCOMPARE(FocusName(), QStringLiteral("Panel10"));
    Press(Qt::Key_Right);
    QCOMPARE(FocusName(), QStringLiteral("Panel11"));
    Press(Qt::Key_Right); // band 3 has none chosen: its black, the same row
    QCOMPARE(FocusName(), QStringLiteral("Panel21"));
    Press(Qt::Key_End);
    Press(Qt::Key_Left);
    QCOMPARE(FocusName(), QStringLiteral("Panel11"));
}

void TestGridKeys::tabLandsOnTheChosenColour()
{
    // The stop's band chose by mouse meanwhile: Tab lands on that colour.
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Panel103")); // brown, band 1
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    probe->ClickPanel(QStringLiteral("Panel108")); // blue, band 1
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Panel108"));
}

void TestGridKeys::chooseKeysDoWhatAClickDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

// Every selector of every grid chosen by a key, one after the other as the
// table lists them, against the reading core doing the same selections: the
// same slots, the same markers, and the chosen one checked after each.
void TestGridKeys::chooseKeysDoWhatAClickDoes()
{
    QFETCH(int, key);
    TReading model;
    for (int bandCount = MinBandCount; bandCount <= MaxBandCount; ++bandCount) {
        // The window starts with the initial reading, which no reset gives.
        if (bandCount != 3) {
            probe->Choose(BandCountItems[bandCount - MinBandCount]);
            ResetReading(model, bandCount);
        }
        for (const TSelector& selector : SelectorsOf(bandCount)) {
            const QString panel = PanelOf(selector);
            FocusByKeys(selector);
            QCOMPARE(FocusName(), panel);
            Press(static_cast<Qt::Key>(key));
            QCOMPARE(FocusName(), panel);
            SelectBandColor(model, selector.bandCount, selector.band, selector.color);
            for (const auto& [slot, label] : SlotLabels)
                QCOMPARE(probe->Caption(QString::fromLatin1(label)),
                         QString::fromStdString(model.Text(slot)));
            for (int band = 1; band <= MarkerCount; ++band)
                QCOMPARE(probe->MarkerColor(Markers[band - 1]), model.Marker(band));
            QVERIFY(probe->Find<TPanel>(panel)->Checked());
        }
    }
}

void TestGridKeys::clickLeavesTheFocus()
{
    Press(Qt::Key_Tab);
    Press(Qt::Key_Down); // red, band 1
    QCOMPARE(FocusName(), QStringLiteral("Panel104"));
    probe->ClickPanel(QStringLiteral("Panel116")); // yellow, band 2
    QCOMPARE(FocusName(), QStringLiteral("Panel104"));
    QCOMPARE(probe->Caption(QStringLiteral("Label3")), QStringLiteral("4")); // band 2 of 2 digits
    // From the tab row too.
    probe->TabRow()->setFocus();
    probe->ClickPanel(QStringLiteral("Panel106"));
    QCOMPARE(Focus(), probe->TabRow());
}

void TestGridKeys::focusMarkAndHint()
{
    // A red selector, Panel104: the dotted rectangle one pixel inside the
    // bevel inverts every other pixel of its edge, red to cyan, from its
    // top-left corner on; inside it the panel is as before.
    auto* red = probe->Find<TPanel>(QStringLiteral("Panel104"));
    const QImage before = red->grab().toImage();
    Press(Qt::Key_Tab);
    Press(Qt::Key_Down);
    QCOMPARE(Focus(), red);
    const QImage marked = red->grab().toImage();
    const QColor cyan(0, 255, 255);
    const QColor redColor(255, 0, 0);
    const int right = red->width() - 3;
    const int bottom = red->height() - 3;
    QCOMPARE(marked.pixelColor(2, 2), cyan);
    QCOMPARE(marked.pixelColor(3, 2), redColor);
    QCOMPARE(marked.pixelColor(4, 2), cyan);
    QCOMPARE(marked.pixelColor(2, 3), redColor);
    QCOMPARE(marked.pixelColor(2, 4), cyan);
    QCOMPARE(marked.pixelColor(right, bottom), (right - 2 + bottom - 2) % 2 ? redColor : cyan);
    QCOMPARE(marked.pixelColor(1, 1), before.pixelColor(1, 1)); // the bevel untouched
    QCOMPARE(marked.pixelColor(3, 3), before.pixelColor(3, 3));
    // The hint of the focused selector, as pointing at it shows.
    QCOMPARE(probe->StatusText(), QStringLiteral("  1.proužek"));
    Press(Qt::Key_Right);
    QCOMPARE(probe->StatusText(), QStringLiteral("  2.proužek"));
    QCOMPARE(red->grab().toImage(), before);

    // The reading line: its mark around the line, nothing when not focused.
    QWidget* line = probe->Find(ReadingLineName);
    const QImage panelBefore = probe->Find(QStringLiteral("Panel45"))->grab().toImage();
    Press(Qt::Key_Tab);
    QCOMPARE(Focus(), line);
    QVERIFY(probe->StatusText() != QStringLiteral("  2.proužek"));
    const QImage panelMarked = probe->Find(QStringLiteral("Panel45"))->grab().toImage();
    const QPoint corner = line->geometry().topLeft();
    QVERIFY(panelMarked.pixelColor(corner) != panelBefore.pixelColor(corner));
    QCOMPARE(panelMarked.pixelColor(corner + QPoint(1, 0)), panelBefore.pixelColor(corner + QPoint(1, 0)));
    Press(Qt::Key_Tab);
    QCOMPARE(probe->Find(QStringLiteral("Panel45"))->grab().toImage(), panelBefore);
}

void TestGridKeys::tabRowLooksAsBefore()
{
    // With the focus back on the tab row, after a trip through the grid and
    // the reading line, the window is the same to the pixel as when Tab on
    // the tab row, its only stop, gave the row its focus frame.
    probe->Window().setAttribute(Qt::WA_KeyboardFocusChange);
    const QImage before = probe->Window().grab().toImage();
    Press(Qt::Key_Tab);
    Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    QCOMPARE(Focus(), probe->TabRow());
    const QImage after = probe->Window().grab().toImage();
    if (after != before) {
        QRect differs;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    differs |= QRect(x, y, 1, 1);
        QFAIL(qPrintable(QStringLiteral("the window differs in %1,%2 %3x%4, status \"%5\"")
                             .arg(differs.x()).arg(differs.y()).arg(differs.width())
                             .arg(differs.height()).arg(probe->StatusText())));
    }
}

QTEST_MAIN(TestGridKeys)
#include "tst_gridkeys.moc"

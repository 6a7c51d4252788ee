// A click on a colour selector writes its band's texts into the reading line
// and paints its band's marker; the window shows it at once. A press held
// while the band count changes ends without a click.
#include "TMainWindowTest.h"

#include "reading/BandColors.h"

#include <QWindow>

// Drives the window through the inherited probe, which picks a tab, clicks selectors by object
// name and then reads back labels and marker colours. Two of the tests are table-driven: their
// rows hold the clicks or the disturbance together with the expected result, so a new case is
// usually just a new row.
class TestSelection : public TMainWindowTest
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with readings() by the _data suffix and runs readings() once per
    // row, so the two names must change together.
    void readings_data();
    void readings();
    void fourBandMarkers();
    void sixBandMarkers();
    void secondClickInAColumnReplacesTheFirst();
    void heldPressClicksOnlyTheGridItWasMadeOn_data();
    void heldPressClicksOnlyTheGridItWasMadeOn();
};

void TestSelection::readings_data()
{
    // The columns are fetched by these names and types in readings(). The tolerance is compared
    // untrimmed, so a row that chooses none expects exactly one space, while the coefficient is
    // trimmed first and expects an empty string.
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("coefficient");

    // Yellow 4 and violet 7 give 47, and red multiplies by 100: 4700 ohms, shown as 4,7 kilo.
    QTest::newRow("4 bands: yellow, violet, red, gold")
        << "4 proužky" << QStringList{"Panel5", "Panel18", "Panel23", "Panel39"}
        << "R= 4,7 kiloohmů"
        << "5%"
        << "";
    // Three digits here: 1, 0, 0 times 100 is 10 000 ohms. The digit zeros are kept, hence 10,0
    // and not 10.
    QTest::newRow("6 bands: brown, black, black, red, brown, brown")
        << "6 proužků"
        << QStringList{"Panel140", "Panel149", "Panel159", "Panel171", "Panel181", "Panel189"}
        << "R= 10,0 kiloohmů"
        << "1%"
        << "100 ppm/°C";
    // The digits 470 times 10 make 4700 ohms, so the comma falls after the 4 and the third digit
    // stays visible.
    QTest::newRow("5 bands: brown multiplier puts the comma after the first digit")
        << "5 proužků" << QStringList{"Panel53", "Panel66", "Panel69", "Panel80"}
        << "R= 4,70 kiloohmů"
        << " "
        << "";
    // Silver alone would put the comma before both digits, as in ",47". Red in the same column
    // must move it between them and bring in the kilo unit.
    QTest::newRow("4 bands: silver, then red leaves no comma in front")
        << "4 proužky" << QStringList{"Panel5", "Panel18", "Panel32", "Panel23"}
        << "R= 4,7 kiloohmů"
        << " "
        << "";
    // With no digits chosen yet, the comma and the unit already stand in the line. The 3-band rows
    // expect 20% although they click no tolerance selector.
    QTest::newRow("3 bands: multiplier before the digits")
        << "3 proužky" << QStringList{"Panel124"} << "R= , kiloohmů"
        << "20%"
        << "";
    QTest::newRow("3 bands: digits fill in around the multiplier")
        << "3 proužky" << QStringList{"Panel124", "Panel106", "Panel119"} << "R= 4,7 kiloohmů"
        << "20%"
        << "";
    QTest::newRow("4 bands: 4, 7, brown")
        << "4 proužky" << QStringList{"Panel5", "Panel18", "Panel22"} << "R= 470 ohmů"
        << " "
        << "";
    // Changing a digit after the multiplier must keep the multiplier: 40 times 10 is 400.
    QTest::newRow("4 bands: second digit changed to black")
        << "4 proužky" << QStringList{"Panel5", "Panel18", "Panel22", "Panel11"} << "R= 400 ohmů"
        << " "
        << "";
    // 47 times 0.01 is 0.47; the line shows no zero before the comma.
    QTest::newRow("3 bands: silver multiplier")
        << "3 proužky" << QStringList{"Panel106", "Panel119", "Panel133"} << "R= ,47 ohmů"
        << "20%"
        << "";
    // The coefficient alone must leave the digits, the unit and the tolerance blank.
    QTest::newRow("6 bands: white coefficient") << "6 proužků" << QStringList{"Panel195"} << "R= "
                                                << " "
                                                << "1 ppm/°C";
}

void TestSelection::readings()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, clicks);
    QFETCH(QString, line);
    QFETCH(QString, tolerance);
    QFETCH(QString, coefficient);

    probe->ClickTab(tab);
    for (const QString& panel : clicks)
        probe->ClickPanel(panel);

    QCOMPARE(probe->Line(), line);
    QCOMPARE(probe->Caption(QStringLiteral("Label7")), tolerance);
    QCOMPARE(probe->Caption(QStringLiteral("Label11")).trimmed(), coefficient);
}

void TestSelection::fourBandMarkers()
{
    probe->ClickTab(QStringLiteral("4 proužky"));
    for (const char* panel : {"Panel5", "Panel18", "Panel23", "Panel39"})
        probe->ClickPanel(QString::fromLatin1(panel));

    // A TColor holds blue in its high byte and red in its low one, so 0x00FFFF is yellow and
    // 0x0000FF red. 52479 is 0x00CCFF: red 255, green 204, blue 0, the same gold the grabbed pixel
    // is checked for below.
    QCOMPARE(probe->MarkerColor(QStringLiteral("prvni")), TColor(0x00FFFF));
    QCOMPARE(probe->MarkerColor(QStringLiteral("druhy")), TColor(0xFF00FF));
    QCOMPARE(probe->MarkerColor(QStringLiteral("treti")), TColor(0x0000FF));
    QCOMPARE(probe->MarkerColor(QStringLiteral("ctvrty")), TColor(52479));
    // No 4-band selector paints beyond band 4.
    QCOMPARE(probe->MarkerColor(QStringLiteral("paty")), TColor(0x999999));
    QCOMPARE(probe->MarkerColor(QStringLiteral("sesty")), TColor(0x999999));

    // The marker shows its colour on the screen at once.
    const QImage marker = probe->Find(QStringLiteral("ctvrty"))->grab().toImage();
    QCOMPARE(marker.pixelColor(16, 20), QColor(255, 204, 0));
}

void TestSelection::sixBandMarkers()
{
    probe->ClickTab(QStringLiteral("6 proužků"));
    for (const char* panel :
         {"Panel140", "Panel149", "Panel159", "Panel171", "Panel181", "Panel189"})
        probe->ClickPanel(QString::fromLatin1(panel));

    // 13158 is 0x003366, that is red 102, green 51, blue 0. Black is 0, which is distinct from the
    // grey 0x999999 of an unpainted marker, so a black band cannot pass for an empty one.
    const TColor brown = 13158;
    const TColor black = 0;
    const TColor red = 255;
    QCOMPARE(probe->MarkerColor(QStringLiteral("prvni")), brown);
    QCOMPARE(probe->MarkerColor(QStringLiteral("druhy")), black);
    QCOMPARE(probe->MarkerColor(QStringLiteral("treti")), black);
    QCOMPARE(probe->MarkerColor(QStringLiteral("ctvrty")), red);
    QCOMPARE(probe->MarkerColor(QStringLiteral("paty")), brown);
    QCOMPARE(probe->MarkerColor(QStringLiteral("sesty")), brown);
}

void TestSelection::secondClickInAColumnReplacesTheFirst()
{
    probe->ClickTab(QStringLiteral("5 proužků"));
    probe->ClickPanel(QStringLiteral("Panel53")); // band 1 yellow: 4
    probe->ClickPanel(QStringLiteral("Panel66")); // band 2 violet: 7
    probe->ClickPanel(QStringLiteral("Panel51")); // band 1 red: 2

    // Label10 shows the first digit and Label2 the second. Only the first may change with the
    // third click; the 7 and its violet marker must survive it.
    QCOMPARE(probe->Caption(QStringLiteral("Label10")), QStringLiteral("2"));
    QCOMPARE(probe->Caption(QStringLiteral("Label2")), QStringLiteral("7"));
    QCOMPARE(probe->MarkerColor(QStringLiteral("prvni")), TColor(0x0000FF));
    QCOMPARE(probe->MarkerColor(QStringLiteral("druhy")), TColor(0xFF00FF));
    // A click leaves the selector's own look as it was.
    QCOMPARE(probe->Find<TPanel>(QStringLiteral("Panel53"))->Color(), TColor(0x00FFFF));
}

void TestSelection::heldPressClicksOnlyTheGridItWasMadeOn_data()
{
    // whileHeld selects the branch taken in the test, tabAfter is the sheet expected in front at
    // the end, and clicks tells whether the release counts as a click. The rows rely on the window
    // starting on the 3-band tab, TabSheet3.
    QTest::addColumn<QString>("whileHeld");
    QTest::addColumn<QString>("tabAfter");
    QTest::addColumn<bool>("clicks");

    QTest::newRow("nothing: the release clicks") << ""
                                                 << "TabSheet3" << true;
    QTest::newRow("Ctrl+Shift+Tab to 6 bands") << "Ctrl+Shift+Tab"
                                               << "TabSheet4" << false;
    QTest::newRow("Right on the tab row to 4 bands") << "Right"
                                                     << "TabSheet1" << false;
    QTest::newRow("6 bands from the menu") << "N6prouk1"
                                           << "TabSheet4" << false;
    // The pressed grid is in front again at the release, yet no click may follow, so comparing the
    // front tab at press and release would not be enough to pass this row.
    QTest::newRow("to 6 bands and back to 3") << "there and back"
                                              << "TabSheet3" << false;
    QTest::newRow("pointer moved onto another selector") << "move"
                                                         << "TabSheet3" << false;
}

// The left button held on "Zlatá" in column 3 of the 3-band grid while
// something happens, then released where it was pressed (unless it moved).
// The band count may change under the held button; a click must not then
// land on the new reading, nor on a selector that was not pressed.
void TestSelection::heldPressClicksOnlyTheGridItWasMadeOn()
{
    QFETCH(QString, whileHeld);
    QFETCH(QString, tabAfter);
    QFETCH(bool, clicks);

    TMain& window = probe->Window();
    // The mouse events go to the native window, not to a control, so Qt itself decides which
    // widget receives the release. Positions must therefore be in window coordinates, which
    // centreOf supplies.
    QWindow* screenWindow = window.windowHandle();
    const auto centreOf = [&](const char* panel) {
        QWidget* control = probe->Find(QString::fromLatin1(panel));
        return control->mapTo(&window, control->rect().center());
    };
    // Taken before the press, while the 3-band grid is in front. It is not const because the
    // "move" case releases elsewhere.
    QPoint at = centreOf("Panel132");
    QTabBar* tabs = probe->TabRow();

    QTest::mouseMove(screenWindow, at);
    QTest::mousePress(screenWindow, Qt::LeftButton, {}, at);
    // A string that matches no branch does nothing, just like the empty row, so a new kind of row
    // needs its own branch. The keys are sent straight to the tab row, whatever has the focus.
    if (whileHeld == QStringLiteral("Ctrl+Shift+Tab")) {
        QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (whileHeld == QStringLiteral("Right")) {
        QTest::keyClick(tabs, Qt::Key_Right);
    } else if (whileHeld == QStringLiteral("N6prouk1")) {
        // The row's text doubles as the name of the menu item to choose.
        probe->Choose(whileHeld);
    } else if (whileHeld == QStringLiteral("there and back")) {
        QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
    } else if (whileHeld == QStringLiteral("move")) {
        at = centreOf("Panel121"); // "Bílá" in column 2
        QTest::mouseMove(screenWindow, at);
    }
    QTest::mouseRelease(screenWindow, Qt::LeftButton, {}, at);

    QCOMPARE(probe->TabInFront(), tabAfter);
    for (const char* marker : {"prvni", "druhy", "treti", "ctvrty", "paty", "sesty"}) {
        // Gold sits in column 3, so a counted click paints only "treti". In the other rows all six
        // markers must still be empty.
        const bool gold = clicks && qstrcmp(marker, "treti") == 0;
        QCOMPARE(probe->MarkerColor(QString::fromLatin1(marker)),
                 gold ? TColor(52479) : clBandEmpty);
    }
    // Gold multiplies by 0.1, which puts the comma between two digits not chosen yet, so it stands
    // alone before the unit. A dropped click leaves the bare "R= ".
    QCOMPARE(probe->Line(), clicks ? QStringLiteral("R= , ohmů") : QStringLiteral("R= "));
}

// The moc include must follow because the Q_OBJECT class is declared in this source file and not
// in a header.
QTEST_MAIN(TestSelection)
#include "tst_selection.moc"

// Changing the band count by a tab or by the menu resets the reading and
// brings the menu in line with the tab in front; a change made from code
// runs no second reset, and the tab already in front changes nothing.
#include "TMainWindowTest.h"

class TestBandCount : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void clickOnTab_data();
    void clickOnTab();
    void bandCountItem_data();
    void bandCountItem();
    void controlTabWrapsAround();
    void arrowKeysOnTheTabRow();
    void clickOnTabInFrontKeepsTheReading();
    void toleranceOfThreeBands();

private:
    // A reading that a reset must clear: every slot and every marker written.
    void MakeFullSixBandReading() const
    {
        probe->ClickTab(QStringLiteral("6 proužků"));
        for (const char* panel :
             {"Panel140", "Panel149", "Panel159", "Panel171", "Panel181", "Panel189"})
            probe->ClickPanel(QString::fromLatin1(panel));
        QCOMPARE(probe->Line(), QStringLiteral("R= 10,0 kiloohmů"));
    }

    // The reset state of a band count other than 3, with that count's item
    // the only disabled one.
    void VerifyReset(const QString& tolerance, const QString& disabledItem) const
    {
        for (const char* slot :
             {"Label2", "Label3", "Label4", "Label5", "Label6", "Label10", "Label11"})
            QCOMPARE(probe->Caption(QString::fromLatin1(slot)), QStringLiteral(" "));
        QCOMPARE(probe->Caption(QStringLiteral("Label7")), tolerance);
        for (const char* marker : {"prvni", "druhy", "treti", "ctvrty", "paty", "sesty"})
            QCOMPARE(probe->MarkerColor(QString::fromLatin1(marker)), TColor(0x999999));
        for (const char* item : {"N3prouky1", "N4prouky1", "N5prouk1", "N6prouk1"}) {
            const QString name = QString::fromLatin1(item);
            QCOMPARE(probe->Find<QAction>(name)->isEnabled(), name != disabledItem);
        }
    }
};

void TestBandCount::clickOnTab_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("disabledItem");

    QTest::newRow("3 bands") << "3 proužky"
                             << "TabSheet3"
                             << "20%"
                             << "N3prouky1";
    QTest::newRow("4 bands") << "4 proužky"
                             << "TabSheet1"
                             << " "
                             << "N4prouky1";
    QTest::newRow("5 bands") << "5 proužků"
                             << "TabSheet2"
                             << " "
                             << "N5prouk1";
    QTest::newRow("6 bands") << "6 proužků"
                             << "TabSheet4"
                             << " "
                             << "N6prouk1";
}

void TestBandCount::clickOnTab()
{
    QFETCH(QString, tab);
    QFETCH(QString, sheet);
    QFETCH(QString, tolerance);
    QFETCH(QString, disabledItem);

    MakeFullSixBandReading();
    if (tab == QStringLiteral("6 proužků"))
        probe->ClickTab(QStringLiteral("5 proužků")); // to make the click a change

    probe->ClickTab(tab);
    QCOMPARE(probe->TabInFront(), sheet);
    VerifyReset(tolerance, disabledItem);
}

void TestBandCount::bandCountItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("tolerance");

    QTest::newRow("3 proužky") << "N3prouky1"
                               << "TabSheet3"
                               << "20%";
    QTest::newRow("4 proužky") << "N4prouky1"
                               << "TabSheet1"
                               << " ";
    QTest::newRow("5 proužků") << "N5prouk1"
                               << "TabSheet2"
                               << " ";
}

void TestBandCount::bandCountItem()
{
    QFETCH(QString, item);
    QFETCH(QString, sheet);
    QFETCH(QString, tolerance);

    MakeFullSixBandReading();
    probe->Choose(item);
    QCOMPARE(probe->TabInFront(), sheet);
    VerifyReset(tolerance, item);

    // "6 proužků" from the menu gives what a click on its tab gives.
    probe->Choose(QStringLiteral("N6prouk1"));
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet4"));
    VerifyReset(QStringLiteral(" "), QStringLiteral("N6prouk1"));
}

void TestBandCount::controlTabWrapsAround()
{
    QTabBar* tabs = probe->TabRow();
    probe->ClickTab(QStringLiteral("6 proužků"));
    probe->ClickPanel(QStringLiteral("Panel140"));

    // Forward from the last tab to the first.
    QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet3"));
    QCOMPARE(probe->Caption(QStringLiteral("Label7")), QStringLiteral("20%"));
    QCOMPARE(probe->MarkerColor(QStringLiteral("prvni")), TColor(0x999999));
    QVERIFY(!probe->Find<QAction>(QStringLiteral("N3prouky1"))->isEnabled());

    // Backward from the first tab to the last.
    QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet4"));
    VerifyReset(QStringLiteral(" "), QStringLiteral("N6prouk1"));

    QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet2"));
    VerifyReset(QStringLiteral(" "), QStringLiteral("N5prouk1"));
}

void TestBandCount::arrowKeysOnTheTabRow()
{
    QTabBar* tabs = probe->TabRow();
    probe->ClickPanel(QStringLiteral("Panel106"));

    QTest::keyClick(tabs, Qt::Key_Right);
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet1"));
    VerifyReset(QStringLiteral(" "), QStringLiteral("N4prouky1"));

    QTest::keyClick(tabs, Qt::Key_Left);
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet3"));
    VerifyReset(QStringLiteral("20%"), QStringLiteral("N3prouky1"));
}

void TestBandCount::clickOnTabInFrontKeepsTheReading()
{
    probe->ClickTab(QStringLiteral("4 proužky"));
    probe->ClickPanel(QStringLiteral("Panel5"));  // 4
    probe->ClickPanel(QStringLiteral("Panel18")); // 7
    probe->ClickPanel(QStringLiteral("Panel39")); // 5%

    probe->ClickTab(QStringLiteral("4 proužky"));
    QCOMPARE(probe->Line(), QStringLiteral("R= 47"));
    QCOMPARE(probe->Caption(QStringLiteral("Label7")), QStringLiteral("5%"));
    QCOMPARE(probe->MarkerColor(QStringLiteral("prvni")), clYellow);
    // The item of the count in force stays disabled, so it cannot clear it either.
    QVERIFY(!probe->Find<QAction>(QStringLiteral("N4prouky1"))->isEnabled());
    probe->Choose(QStringLiteral("N4prouky1"));
    QCOMPARE(probe->Line(), QStringLiteral("R= 47"));
}

void TestBandCount::toleranceOfThreeBands()
{
    // 4 to 3 bands shows the tolerance of a resistor without a tolerance band
    // at once; 3 to 4 takes it away until a tolerance colour is chosen.
    probe->ClickTab(QStringLiteral("4 proužky"));
    QCOMPARE(probe->Caption(QStringLiteral("Label7")), QStringLiteral(" "));
    probe->ClickPanel(QStringLiteral("Panel40"));
    QCOMPARE(probe->Caption(QStringLiteral("Label7")), QStringLiteral("10%"));
    probe->Choose(QStringLiteral("N3prouky1"));
    QCOMPARE(probe->Caption(QStringLiteral("Label7")), QStringLiteral("20%"));
    probe->Choose(QStringLiteral("N4prouky1"));
    QCOMPARE(probe->Caption(QStringLiteral("Label7")), QStringLiteral(" "));
}

QTEST_MAIN(TestBandCount)
#include "tst_bandcount.moc"

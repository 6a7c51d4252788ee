// The main menu: captions with their access keys, hints and enabled states,
// in Czech and in English, and "Konec" on the bar, which ends the program at
// once.
#include "TMainWindowTest.h"

#include "toolkit/hints/Hint.h"
#include "toolkit/language/Language.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

namespace {

// The program speaks English while it lives; the window makes its texts when
// it is first shown.
struct TInEnglish
{
    TInEnglish() { UseLanguage(lgEnglish); }
    ~TInEnglish() { UseLanguage(lgCzech); }
};

} // namespace

class TestMenu : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void items_data();
    void items();
    void englishItems_data();
    void englishItems();
    void altEClosesInEnglish();
    void menuLevels();
    void konecOnTheBarClosesAtOnce();
    void altKClosesAtOnce();
    void altMOpensOptions();
    void pressDragReleaseAtOnce_data();
    void pressDragReleaseAtOnce();
};

void TestMenu::items_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text"); // '&' before the access key
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("Monosti1") << "Monosti1"
                              << "&Možnosti"
                              << "  Možnosti" << true;
    QTest::newRow("N3prouky1") << "N3prouky1"
                               << "&3 proužky"
                               << "  3 proužky" << false;
    QTest::newRow("N4prouky1") << "N4prouky1"
                               << "&4 proužky"
                               << "  4 proužky" << true;
    QTest::newRow("N5prouk1") << "N5prouk1"
                              << "&5 proužků"
                              << "  5 proužků" << true;
    QTest::newRow("N6prouk1") << "N6prouk1"
                              << "&6 proužků"
                              << "  6 proužků" << true;
    QTest::newRow("Oprogramu1") << "Oprogramu1"
                                << "&Pomoc"
                                << "  Pomoc" << true;
    QTest::newRow("Nvodkpouit1") << "Nvodkpouit1"
                                 << "&Návod k použití"
                                 << "  Návod k použití" << true;
    QTest::newRow("Coznamen1") << "Coznamen1"
                               << "&Co znamená ..."
                               << "Co znamená ..." << true;
    QTest::newRow("Hodnotaseznakem1") << "Hodnotaseznakem1"
                                      << "&Hodnota se znakem %"
                                      << "Co znamená hodnota se znakem %" << true;
    QTest::newRow("HodnotaseznakyPPMC1") << "HodnotaseznakyPPMC1"
                                         << "H&odnota se znaky ppm/°C"
                                         << "Co znamená hodnota se znaky PPM/°C" << true;
    QTest::newRow("Oprogramu2") << "Oprogramu2"
                                << "&O programu"
                                << "  O programu" << true;
    QTest::newRow("Konec1") << "Konec1"
                            << "&Konec"
                            << "  Konec" << true;
}

void TestMenu::items()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);

    auto* action = probe->Find<QAction>(item);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(HintOf(action), hint);
    QCOMPARE(action->isEnabled(), enabled);
    QVERIFY(action->shortcut().isEmpty());
    QVERIFY(!action->isCheckable());
    QVERIFY(action->icon().isNull());
}

// In English the access keys are the English captions' own, unique within
// each menu as the Czech ones are.
void TestMenu::englishItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text"); // '&' before the access key
    QTest::addColumn<QString>("hint");

    const struct
    {
        const char* item;
        const char* text;
        const char* hint;
    } rows[] = {
        {"Monosti1", "&Options", "  Options"},
        {"N3prouky1", "&3 bands", "  3 bands"},
        {"N6prouk1", "&6 bands", "  6 bands"},
        {"Oprogramu1", "&Help", "  Help"},
        {"Nvodkpouit1", "&Instructions", "  Instructions"},
        {"Coznamen1", "&What is ...", "What is ..."},
        {"Hodnotaseznakem1", "&A value with %", "What a value with % means"},
        {"HodnotaseznakyPPMC1", "A &value with ppm/°C", "What a value with PPM/°C means"},
        {"Oprogramu2", "&About", "  About"},
        {"Konec1", "&Exit", "  Exit"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.item) << row.item << QString::fromUtf8(row.text)
                                << QString::fromUtf8(row.hint);
}

void TestMenu::englishItems()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    const TInEnglish inEnglish;
    TMainWindowProbe english;
    QVERIFY(english.Ready());
    auto* action = english.Find<QAction>(item);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(HintOf(action), hint);
}

void TestMenu::altEClosesInEnglish()
{
    const TInEnglish inEnglish;
    TMainWindowProbe english;
    QVERIFY(english.Ready());
    QTest::keyClick(&english.Window(), Qt::Key_E, Qt::AltModifier);
    QVERIFY(!english.Window().isVisible());
}

void TestMenu::menuLevels()
{
    const auto names = [](const QList<QAction*>& actions) {
        QStringList list;
        for (const QAction* action : actions)
            list.append(action->objectName());
        return list;
    };
    auto* bar = probe->Find<QMenuBar>(QStringLiteral("MainMenu1"));
    QCOMPARE(names(bar->actions()), QStringList({"Monosti1", "Oprogramu1", "Konec1"}));
    QCOMPARE(names(probe->Find<QMenu>(QStringLiteral("Monosti1"))->actions()),
             QStringList({"N3prouky1", "N4prouky1", "N5prouk1", "N6prouk1"}));
    QCOMPARE(names(probe->Find<QMenu>(QStringLiteral("Oprogramu1"))->actions()),
             QStringList({"Nvodkpouit1", "Coznamen1", "Oprogramu2"}));
    QCOMPARE(names(probe->Find<QMenu>(QStringLiteral("Coznamen1"))->actions()),
             QStringList({"Hodnotaseznakem1", "HodnotaseznakyPPMC1"}));
    // "Konec" is a command of the bar, not a menu.
    QVERIFY(!probe->Find<QAction>(QStringLiteral("Konec1"))->menu());
}

void TestMenu::konecOnTheBarClosesAtOnce()
{
    auto* bar = probe->Find<QMenuBar>(QStringLiteral("MainMenu1"));
    auto* konec = probe->Find<QAction>(QStringLiteral("Konec1"));
    probe->ClickPanel(QStringLiteral("Panel106"));

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(konec).center());
    QVERIFY(!probe->Window().isVisible());
}

void TestMenu::altKClosesAtOnce()
{
    QTest::keyClick(&probe->Window(), Qt::Key_K, Qt::AltModifier);
    QVERIFY(!probe->Window().isVisible());
}

void TestMenu::altMOpensOptions()
{
    auto* options = probe->Find<QMenu>(QStringLiteral("Monosti1"));
    QTest::keyClick(&probe->Window(), Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(options->isVisible());
    // 5 chooses "5 proužků" in the open menu.
    QTest::keyClick(options, Qt::Key_5);
    QTRY_VERIFY(!options->isVisible());
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet2"));
    QVERIFY(probe->Window().isVisible());
}

// A press on "Možnosti", a move onto an item or off the menu, and the
// release there, each at once after the one before, as a machine (or a quick
// hand) sends them: by the time the program sees the press, the pointer is
// already where the release will be, and that is where it is as the menu
// opens. The release on an item chooses it, one off the menu closes it.
void TestMenu::pressDragReleaseAtOnce_data()
{
    QTest::addColumn<QString>("item"); // empty: off the menu, on the tab sheet
    QTest::addColumn<QString>("tabInFront");
    QTest::newRow("onto 6 proužků") << QStringLiteral("N6prouk1") << QStringLiteral("TabSheet4");
    QTest::newRow("onto 4 proužky") << QStringLiteral("N4prouky1") << QStringLiteral("TabSheet1");
    QTest::newRow("off the menu") << QString() << QStringLiteral("TabSheet3");
}

void TestMenu::pressDragReleaseAtOnce()
{
    QFETCH(QString, item);
    QFETCH(QString, tabInFront);
    QWidget& window = probe->Window();
    auto* bar = probe->Find<QMenuBar>(QStringLiteral("MainMenu1"));
    auto* options = probe->Find<QMenu>(QStringLiteral("Monosti1"));
    const QPoint onBar = bar->mapTo(&window, bar->actionGeometry(options->menuAction()).center());
    // The menu's items have their places once it has been laid out.
    options->adjustSize();
    const QPoint below = options->actionGeometry(options->actions().constLast()).bottomLeft();
    const QPoint target =
        item.isEmpty() ? window.mapFromGlobal(bar->mapToGlobal(onBar)) + QPoint(0, below.y() + 40)
                       : window.mapFromGlobal(bar->mapToGlobal(bar->actionGeometry(
                                 options->menuAction()).bottomLeft())) +
                             options->actionGeometry(probe->Find<QAction>(item)).center();

    QCursor::setPos(window.mapToGlobal(target));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, onBar);
    QVERIFY(options->isVisible());
    QTest::mouseMove(window.windowHandle(), target);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, target);
    QCOMPARE(probe->TabInFront(), tabInFront);
    QVERIFY2(!QApplication::activePopupWidget(), "a menu was left open");
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"

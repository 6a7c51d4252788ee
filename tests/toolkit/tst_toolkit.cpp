// The pieces of our window toolkit whose rules the main window relies on:
// the page control tells of the user's changes only, access keys are
// assigned per menu level, and windows are centred on the desktop.
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/controls/TPageControl.h"
#include "toolkit/input/MenuKeys.h"
#include "toolkit/input/TClickTracker.h"
#include "toolkit/platform/WindowPlacement.h"

#include <QScreen>
#include <QWindow>

#include <QTabBar>
#include <QTest>

class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageControlTellsOfUserChangesOnly();
    void accessKeys_data();
    void accessKeys();
    void centredOnTheDesktop_data();
    void centredOnTheDesktop();
};

void TestToolkit::initTestCase()
{
    // As main() does: the windowless controls repaint where a window shows
    // again.
    RepaintWindowlessControlsOnExpose();
}

void TestToolkit::pageControlTellsOfUserChangesOnly()
{
    TPageControl pages(nullptr, QStringLiteral("pages"));
    int changes = 0;
    pages.SetOnChange([&changes] { ++changes; });
    QWidget* first = pages.AddPage(QStringLiteral("first"), QStringLiteral("One"));
    QWidget* second = pages.AddPage(QStringLiteral("second"), QStringLiteral("Two"));
    QWidget* third = pages.AddPage(QStringLiteral("third"), QStringLiteral("Three"));
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    QCOMPARE(changes, 0);

    pages.SetActivePage(third);
    QCOMPARE(pages.currentWidget(), third);
    QCOMPARE(changes, 0);

    QTabBar* tabs = pages.tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QCOMPARE(changes, 0); // the tab already in front

    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(pages.currentWidget(), second);
    QCOMPARE(changes, 1);

    QTest::keyClick(tabs, Qt::Key_Left);
    QCOMPARE(pages.currentWidget(), first);
    QCOMPARE(changes, 2);

    QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages.currentWidget(), third);
    QCOMPARE(changes, 3);

    // A wheel turn over the tabs changes nothing.
    QWheelEvent wheel(tabs->tabRect(2).center(), tabs->mapToGlobal(tabs->tabRect(2).center()),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(tabs, &wheel);
    QCOMPARE(pages.currentWidget(), third);
    QCOMPARE(changes, 3);
}

void TestToolkit::accessKeys_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("marked");

    QTest::newRow("first free character")
        << QStringList{"Hodnota a", "Hodnota b"} << QStringList{"&Hodnota a", "H&odnota b"};
    QTest::newRow("upper and lower case take the same key")
        << QStringList{"abc", "Abc"} << QStringList{"&abc", "A&bc"};
    QTest::newRow("digits") << QStringList{"3 x", "4 x"} << QStringList{"&3 x", "&4 x"};
    QTest::newRow("no diacritics") << QStringList{"Žluť", "Čáp"} << QStringList{"Ž&luť", "Čá&p"};
    QTest::newRow("nothing left") << QStringList{"ab", "ba", "a"} << QStringList{"&ab", "&ba", "a"};
    QTest::newRow("ampersand shown as itself")
        << QStringList{"& more", "R&D"} << QStringList{"&& &more", "&R&&D"};
    QTest::newRow("no key from punctuation") << QStringList{"... %"} << QStringList{"... %"};
}

void TestToolkit::accessKeys()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, marked);
    QCOMPARE(WithAccessKeys(captions), marked);
}

void TestToolkit::centredOnTheDesktop_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("position"); // on the offscreen desktop of 800 x 800

    QTest::newRow("smaller") << QSize(200, 100) << QPoint(300, 350);
    QTest::newRow("odd sizes round down") << QSize(201, 101) << QPoint(299, 349);
    QTest::newRow("wider than the desktop") << QSize(1000, 100) << QPoint(0, 350);
    QTest::newRow("larger than the desktop") << QSize(1000, 900) << QPoint(0, 0);
}

void TestToolkit::centredOnTheDesktop()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, position);
    QCOMPARE(QGuiApplication::primaryScreen()->virtualGeometry(), QRect(0, 0, 800, 800));

    // A window with no frame is centred itself, before it is shown and where
    // it is then shown; a position it had before plays no part.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(size);
    window.move(17, 23);
    CentreOnDesktop(&window);
    QCOMPARE(window.geometry().topLeft(), position);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry().topLeft(), position);
    QCOMPARE(window.windowHandle()->position(), position);
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"

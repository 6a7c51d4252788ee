// The pieces of our window toolkit whose rules the main window relies on:
// the page control tells of the user's changes only, and access keys are
// assigned per menu level.
#include "toolkit/MenuKeys.h"
#include "toolkit/PageControl.h"

#include <QTabBar>
#include <QTest>

class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void pageControlTellsOfUserChangesOnly();
    void accessKeys_data();
    void accessKeys();
};

// Each check pairs the page in front with the count: a change made by code must leave the count
// alone, while one made by mouse or key must add exactly one.
void TestToolkit::pageControlTellsOfUserChangesOnly()
{
    TPageControl pages(nullptr, QStringLiteral("pages"));
    int changes = 0;
    // Set before the first page is added, so a call made while pages are added or the window is
    // shown would be counted too.
    pages.SetOnChange([&changes] { ++changes; });
    QWidget* first = pages.AddPage(QStringLiteral("first"), QStringLiteral("One"));
    QWidget* second = pages.AddPage(QStringLiteral("second"), QStringLiteral("Two"));
    QWidget* third = pages.AddPage(QStringLiteral("third"), QStringLiteral("Three"));
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    QCOMPARE(changes, 0);

    pages.SetActivePage(third);
    QCOMPARE(pages.ActivePage(), third);
    QCOMPARE(changes, 0);

    QTabBar* tabs = pages.tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QCOMPARE(changes, 0); // the tab already in front

    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(pages.ActivePage(), second);
    QCOMPARE(changes, 1);

    QTest::keyClick(tabs, Qt::Key_Left);
    QCOMPARE(pages.ActivePage(), first);
    QCOMPARE(changes, 2);

    // Ctrl+Shift+Tab arrives as Backtab. From the first page it wraps round to the last, from
    // index 0 to index 2.
    QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages.ActivePage(), third);
    QCOMPARE(changes, 3);

    // A wheel turn over the tabs changes nothing.
    QWheelEvent wheel(tabs->tabRect(2).center(), tabs->mapToGlobal(tabs->tabRect(2).center()),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // QTabBar by itself takes a turn of +120 as a step to the previous tab. The last page is in
    // front, so there is room for that step, and an unchanged page shows that the turn was
    // ignored.
    QApplication::sendEvent(tabs, &wheel);
    QCOMPARE(pages.ActivePage(), third);
    QCOMPARE(changes, 3);
}

// The captions of a row stand for one menu level, since a key taken by one is closed to those
// after it.
void TestToolkit::accessKeys_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("marked");

    QTest::newRow("first free character")
        << QStringList{"Hodnota a", "Hodnota b"} << QStringList{"&Hodnota a", "H&odnota b"};
    QTest::newRow("upper and lower case take the same key")
        << QStringList{"abc", "Abc"} << QStringList{"&abc", "A&bc"};
    QTest::newRow("digits") << QStringList{"3 x", "4 x"} << QStringList{"&3 x", "&4 x"};
    // Letters with diacritics are passed over: the first caption goes on to l, the second past two
    // such letters to p.
    QTest::newRow("no diacritics") << QStringList{"Žluť", "Čáp"} << QStringList{"Ž&luť", "Čá&p"};
    // The first two captions use up a and b, so the third is returned without a mark.
    QTest::newRow("nothing left") << QStringList{"ab", "ba", "a"} << QStringList{"&ab", "&ba", "a"};
    // An ampersand of the text is doubled and takes no key itself, so the keys here are m and R.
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

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"

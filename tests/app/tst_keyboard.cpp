// The keyboard in the main window: the tab row holds the focus whenever the
// menu bar is not worked from the keyboard, the bar's keyboard mode shows
// and ends as users expect, and disabled items can be highlighted to show
// their hints. Keys go in through the window, as the window system's would,
// and reach whatever has the focus.
#include "TMainWindowTest.h"

#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>

class TestKeyboard : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void init()
    {
        TMainWindowTest::init();
        bar = probe->Find<QMenuBar>(QStringLiteral("MainMenu1"));
    }

    void focusBackToTheTabsAfterKeys_data();
    void focusBackToTheTabsAfterKeys();
    void focusBackToTheTabsAfterAMouseChoice();
    void focusBackToTheTabsAfterADialog_data();
    void focusBackToTheTabsAfterADialog();
    void focusBackToTheTabsWhenActivatedAgain();
    void keyboardModeIsDrawn_data();
    void keyboardModeIsDrawn();
    void clickEndsTheKeyboardMode_data();
    void clickEndsTheKeyboardMode();
    void disabledItemShowsItsHint();

private:
    // Keys as written in a key sequence ("Alt+M", "Escape", "4"), or "Alt"
    // for Alt pressed and released alone.
    void Type(const QStringList& keys) const
    {
        for (const QString& key : keys) {
            if (key == QLatin1String("Alt")) {
                QTest::keyClick(probe->Window().windowHandle(), Qt::Key_Alt);
                continue;
            }
            const QKeyCombination combination = QKeySequence::fromString(key)[0];
            QTest::keyClick(probe->Window().windowHandle(), combination.key(),
                            combination.keyboardModifiers());
        }
    }

    // The tabs take the keys at once: Right, then Ctrl+Tab, each bring the
    // next tab to the front.
    void ExpectTabsTakeTheKeys() const
    {
        QTRY_COMPARE(QApplication::focusWidget(), probe->TabRow());
        const int start = probe->TabRow()->currentIndex();
        QVERIFY(start < 3);
        Type({QStringLiteral("Right")});
        QCOMPARE(probe->TabRow()->currentIndex(), start + 1);
        Type({QStringLiteral("Ctrl+Tab")});
        QCOMPARE(probe->TabRow()->currentIndex(), (start + 2) % 4);
        QVERIFY(probe->Window().isVisible());
    }

    // How much of an item's place is filled with the highlight colour.
    static double HighlightShare(QWidget* widget, const QRect& place)
    {
        const QImage image = widget->grab().toImage();
        const QRgb highlight = QApplication::palette().color(QPalette::Highlight).rgb();
        int filled = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                filled += image.pixel(x, y) == highlight;
        return double(filled) / (place.width() * place.height());
    }

    QAction* Item(const QString& name) const { return probe->Find<QAction>(name); }

    QMenuBar* bar = nullptr;
};

void TestKeyboard::focusBackToTheTabsAfterKeys_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("tabInFront");

    QTest::newRow("Escape out of a menu, then an item by its key")
        << QStringList{"Alt+M", "Escape", "Alt+M", "4"} << "TabSheet1";
    QTest::newRow("an item by its key") << QStringList{"Alt+M", "5"} << "TabSheet2";
    QTest::newRow("Escape out of a menu and off the bar")
        << QStringList{"Alt+M", "Escape", "Escape"} << "TabSheet3";
    QTest::newRow("Escape out of a menu, then Alt")
        << QStringList{"Alt+P", "Escape", "Alt"} << "TabSheet3";
    QTest::newRow("Alt alone, twice") << QStringList{"Alt", "Alt"} << "TabSheet3";
    QTest::newRow("Alt, then Escape") << QStringList{"Alt", "Right", "Escape"} << "TabSheet3";
    QTest::newRow("out of a submenu step by step")
        << QStringList{"Alt+P", "C", "Escape", "Escape", "Escape"} << "TabSheet3";
}

void TestKeyboard::focusBackToTheTabsAfterKeys()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, tabInFront);

    Type(keys);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(probe->TabInFront(), tabInFront);
    ExpectTabsTakeTheKeys();
}

void TestKeyboard::focusBackToTheTabsAfterAMouseChoice()
{
    auto* options = probe->Find<QMenu>(QStringLiteral("Monosti1"));
    // Alt+M, Escape, Alt+M: the menu opened again from the bar's keyboard
    // mode, where the bar takes itself for the place the focus came from.
    Type({QStringLiteral("Alt+M"), QStringLiteral("Escape"), QStringLiteral("Alt+M")});
    QTRY_VERIFY(options->isVisible());
    QTest::mouseClick(options, Qt::LeftButton, {},
                      options->actionGeometry(Item(QStringLiteral("N6prouk1"))).center());
    QTRY_VERIFY(!options->isVisible());
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet4"));
    QTRY_COMPARE(QApplication::focusWidget(), probe->TabRow());
    Type({QStringLiteral("Left")}); // off the last tab, so that Right has a next one
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet2"));
    ExpectTabsTakeTheKeys();
}

void TestKeyboard::focusBackToTheTabsAfterADialog_data()
{
    QTest::addColumn<QString>("closedBy");
    QTest::newRow("its button") << "button";
    QTest::newRow("its close box") << "close box";
}

void TestKeyboard::focusBackToTheTabsAfterADialog()
{
    QFETCH(QString, closedBy);

    Type({QStringLiteral("Alt+M"), QStringLiteral("Escape"), QStringLiteral("Alt+P")});
    QPointer<QWidget> shown;
    bool leftOpen = false;
    QTimer::singleShot(0, [&] {
        // Runs inside the dialog's modal loop.
        shown = QApplication::activeModalWidget();
        if (shown && QTest::qWaitForWindowActive(shown)) {
            if (closedBy == QLatin1String("button")) {
                auto* ok = shown->findChild<QWidget*>(QStringLiteral("FlatButton1"));
                QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {},
                                  ok->mapTo(shown, ok->rect().center()));
            } else {
                shown->windowHandle()->close();
            }
        }
        if (QWidget* still = QApplication::activeModalWidget()) {
            leftOpen = true;
            still->close(); // keeps the test going; reported below
        }
    });
    Type({QStringLiteral("O")});
    QVERIFY2(!leftOpen, "the dialog did not close");
    QVERIFY(shown.isNull());
    // A window manager hands the activation back to the main window; the
    // offscreen platform leaves that to us.
    probe->Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&probe->Window()));
    ExpectTabsTakeTheKeys();
}

void TestKeyboard::focusBackToTheTabsWhenActivatedAgain()
{
    Type({QStringLiteral("Alt+M"), QStringLiteral("Escape")});
    QTRY_VERIFY(bar->hasFocus());

    QWidget other;
    other.setGeometry(0, 0, 100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    probe->Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&probe->Window()));
    ExpectTabsTakeTheKeys();
}

void TestKeyboard::keyboardModeIsDrawn_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("highlighted");
    QTest::addColumn<QString>("hint");

    QTest::newRow("Alt alone") << QStringList{"Alt"} << "Monosti1"
                               << "  Možnosti";
    QTest::newRow("Alt, Left") << QStringList{"Alt", "Left"} << "Konec1"
                               << "  Konec";
    QTest::newRow("Escape out of a menu") << QStringList{"Alt+P", "Escape"} << "Oprogramu1"
                                          << "  Pomoc";
}

void TestKeyboard::keyboardModeIsDrawn()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, highlighted);
    QFETCH(QString, hint);

    const QRect place = bar->actionGeometry(Item(highlighted)).adjusted(2, 3, -2, -4);
    QCOMPARE(HighlightShare(bar, place), 0.0);

    Type(keys);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(bar->activeAction(), Item(highlighted));
    QCOMPARE(probe->StatusText(), hint);
    QVERIFY2(HighlightShare(bar, place) > 0.5, "the highlighted item is not drawn so");

    // Escape ends the mode, and takes the highlight away with it.
    Type({QStringLiteral("Escape")});
    QTRY_COMPARE(QApplication::focusWidget(), probe->TabRow());
    QCOMPARE(HighlightShare(bar, place), 0.0);
}

void TestKeyboard::clickEndsTheKeyboardMode_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("hint");

    QTest::newRow("a selector") << "Panel106"
                                << "R= 4"
                                << "  1.proužek";
    QTest::newRow("the picture") << "Image1"
                                 << "R= "
                                 << "";
}

void TestKeyboard::clickEndsTheKeyboardMode()
{
    QFETCH(QString, clicked);
    QFETCH(QString, line);
    QFETCH(QString, hint);

    // Alt, Left: "Konec" is highlighted on the bar.
    Type({QStringLiteral("Alt"), QStringLiteral("Left")});
    QTRY_COMPARE(bar->activeAction(), Item(QStringLiteral("Konec1")));

    // The click does its job and ends the mode...
    QWidget* target = probe->Find(clicked);
    QTest::mouseMove(target);
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(probe->Line(), line);
    QTRY_COMPARE(QApplication::focusWidget(), probe->TabRow());
    QVERIFY(!bar->activeAction());
    // ...the status bar follows the pointer again...
    QTRY_COMPARE(probe->StatusText(), hint);
    QTest::mouseMove(probe->Find(QStringLiteral("Panel133")));
    QTRY_COMPARE(probe->StatusText(), QStringLiteral("  3.proužek"));

    // ...and a Return much later carries out nothing.
    Type({QStringLiteral("Return")});
    QVERIFY(probe->Window().isVisible());
    QCOMPARE(probe->Line(), line);
}

void TestKeyboard::disabledItemShowsItsHint()
{
    auto* options = probe->Find<QMenu>(QStringLiteral("Monosti1"));
    QAction* three = Item(QStringLiteral("N3prouky1"));
    QAction* four = Item(QStringLiteral("N4prouky1"));
    QVERIFY(!three->isEnabled());

    // Alt+M highlights the first item, the disabled one.
    Type({QStringLiteral("Alt+M")});
    QTRY_VERIFY(options->isVisible());
    QCOMPARE(options->activeAction(), three);
    QCOMPARE(probe->StatusText(), QStringLiteral("  3 proužky"));
    const QRect place = options->actionGeometry(three).adjusted(2, 2, -2, -2);
    QVERIFY2(HighlightShare(options, place) > 0.3, "the disabled item is not drawn highlighted");

    // The arrows move on and come back to it.
    Type({QStringLiteral("Down")});
    QCOMPARE(probe->StatusText(), QStringLiteral("  4 proužky"));
    Type({QStringLiteral("Up")});
    QCOMPARE(options->activeAction(), three);
    QCOMPARE(probe->StatusText(), QStringLiteral("  3 proužky"));

    // Choosing it does nothing.
    Type({QStringLiteral("Return")});
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet3"));

    // The pointer highlights it too, and the previous item's hint goes.
    QTest::mouseMove(options, options->actionGeometry(four).center());
    QTRY_COMPARE(probe->StatusText(), QStringLiteral("  4 proužky"));
    QTest::mouseMove(options, options->actionGeometry(three).center());
    QTRY_COMPARE(probe->StatusText(), QStringLiteral("  3 proužky"));
    QTest::mouseClick(options, Qt::LeftButton, {}, options->actionGeometry(three).center());
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet3"));

    Type({QStringLiteral("Escape"), QStringLiteral("Escape")});
    QTRY_VERIFY(!options->isVisible());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

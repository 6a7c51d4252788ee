// The status bar shows the hint of what the pointer is over, or of the
// highlighted menu item while a menu is open; the link labels open the
// author's addresses.
#include "TMainWindowTest.h"

#include "resources/Author.h"
#include "toolkit/controls/TLinkLabel.h"
#include "toolkit/platform/ShellOpen.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

class TestHints : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        SetShellOpenHandler({});
        TMainWindowTest::cleanup();
    }

    void pointerHint_data();
    void pointerHint();
    void hintFollowsThePointer();
    void menuBarItemHint();
    void highlightedItemHint();
    void menuBarFromTheKeyboard();
    void linkLabelsOpenTheAuthorsAddresses();

private:
    void PointAt(const QString& control) const
    {
        QWidget* widget = probe->Find(control);
        QTest::mouseMove(widget, widget->rect().center());
    }
};

void TestHints::pointerHint_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");

    QTest::newRow("selector, band 1") << "Panel103"
                                      << "  1.proužek";
    QTest::newRow("selector, band 2") << "Panel113"
                                      << "  2.proužek";
    QTest::newRow("selector, band 3") << "Panel133"
                                      << "  3.proužek";
    QTest::newRow("web label") << "Label8"
                               << "  " + QString::fromUtf8(AuthorWebAddress);
    QTest::newRow("mail label") << "Label9"
                                << "  mailto:" + QString::fromUtf8(AuthorMailAddress);
    QTest::newRow("picture") << "Image1"
                             << "";
    QTest::newRow("marker") << "treti"
                            << "";
    QTest::newRow("reading label") << "Label7"
                                   << "";
    QTest::newRow("column header") << "Panel101"
                                   << "";
    QTest::newRow("status bar") << "StatusBar1"
                                << "";
    QTest::newRow("etched line") << "Bevel1"
                                 << "";
}

void TestHints::pointerHint()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);

    // Start from a hint, so that an empty one is seen to empty the bar.
    PointAt(QStringLiteral("Panel122"));
    QTRY_COMPARE(probe->StatusText(), QStringLiteral("  3.proužek"));

    PointAt(control);
    QTRY_COMPARE(probe->StatusText(), hint);
}

void TestHints::hintFollowsThePointer()
{
    // A selector of the second column, then the picture, then a selector of
    // another tab once that tab is in front.
    PointAt(QStringLiteral("Panel112"));
    QTRY_COMPARE(probe->StatusText(), QStringLiteral("  2.proužek"));
    // Hints are written in the status bar's own font, 12 pixels high.
    QCOMPARE(probe->Find(QStringLiteral("StatusBar1"))->font().pixelSize(), 12);
    PointAt(QStringLiteral("Image1"));
    QTRY_COMPARE(probe->StatusText(), QString());

    probe->ClickTab(QStringLiteral("6 proužků"));
    PointAt(QStringLiteral("Panel193"));
    QTRY_COMPARE(probe->StatusText(), QStringLiteral("  6.proužek"));

    // Leaving the window for a place where the program has no window.
    QCursor::setPos(probe->Window().frameGeometry().bottomRight() + QPoint(50, 50));
    QTRY_COMPARE(probe->StatusText(), QString());
}

void TestHints::menuBarItemHint()
{
    auto* bar = probe->Find<QMenuBar>(QStringLiteral("MainMenu1"));
    auto* options = probe->Find<QMenu>(QStringLiteral("Monosti1"));
    PointAt(QStringLiteral("Panel103"));
    QTRY_COMPARE(probe->StatusText(), QStringLiteral("  1.proužek"));

    // A click on "Možnosti" opens its menu with no item highlighted yet.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options->menuAction()).center());
    QTRY_VERIFY(options->isVisible());
    QCOMPARE(probe->StatusText(), QStringLiteral("  Možnosti"));

    // Closing it empties the bar, then the pointer's hint returns.
    options->close();
    QCOMPARE(probe->StatusText(), QString());
    QTRY_COMPARE(probe->StatusText(), QStringLiteral("  1.proužek"));
}

void TestHints::highlightedItemHint()
{
    auto* help = probe->Find<QMenu>(QStringLiteral("Oprogramu1"));
    auto* whatMeans = probe->Find<QMenu>(QStringLiteral("Coznamen1"));
    auto* bar = probe->Find<QMenuBar>(QStringLiteral("MainMenu1"));
    PointAt(QStringLiteral("Image1"));

    // Alt+P opens "Pomoc" with its first item highlighted; C opens
    // "Co znamená ..." with its first item highlighted; Down moves on.
    QTest::keyClick(&probe->Window(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(probe->StatusText(), QStringLiteral("  Návod k použití"));

    QTest::keyClick(help, Qt::Key_C);
    QTRY_VERIFY(whatMeans->isVisible());
    QCOMPARE(probe->StatusText(), QStringLiteral("Co znamená hodnota se znakem %"));

    QTest::keyClick(whatMeans, Qt::Key_Down);
    QCOMPARE(probe->StatusText(), QStringLiteral("Co znamená hodnota se znaky PPM/°C"));

    QTest::keyClick(whatMeans, Qt::Key_Escape);
    QTRY_VERIFY(!whatMeans->isVisible());
    QCOMPARE(probe->StatusText(), QStringLiteral("Co znamená ..."));

    // Escape closes the menu and leaves "Pomoc" highlighted on the bar;
    // a second Escape leaves the bar.
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    QCOMPARE(probe->StatusText(), QStringLiteral("  Pomoc"));
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(!bar->hasFocus());
    QCOMPARE(probe->StatusText(), QString());
}

void TestHints::menuBarFromTheKeyboard()
{
    auto* bar = probe->Find<QMenuBar>(QStringLiteral("MainMenu1"));
    PointAt(QStringLiteral("Panel103"));
    QTRY_COMPARE(probe->StatusText(), QStringLiteral("  1.proužek"));

    // Alt alone highlights the first item of the bar; the arrows move along it.
    QTest::keyClick(&probe->Window(), Qt::Key_Alt);
    QTRY_VERIFY(bar->hasFocus());
    QCOMPARE(probe->StatusText(), QStringLiteral("  Možnosti"));
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(probe->StatusText(), QStringLiteral("  Konec"));

    // Leaving the bar brings back the hint of what the pointer is over.
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(!bar->hasFocus());
    QTRY_COMPARE(probe->StatusText(), QStringLiteral("  1.proužek"));
}

void TestHints::linkLabelsOpenTheAuthorsAddresses()
{
    QStringList opened;
    SetShellOpenHandler([&opened](const QString& address) { opened.append(address); });

    auto* web = probe->Find<TLinkLabel>(QStringLiteral("Label8"));
    auto* mail = probe->Find<TLinkLabel>(QStringLiteral("Label9"));
    QCOMPARE(web->text(), QString::fromUtf8(AuthorWebAddress));
    QCOMPARE(mail->text(), QString::fromUtf8(AuthorMailAddress));

    QTest::mouseClick(web, Qt::LeftButton);
    QTest::mouseClick(mail, Qt::LeftButton);
    QCOMPARE(opened, QStringList({QString::fromUtf8(AuthorWebAddress),
                                  "mailto:" + QString::fromUtf8(AuthorMailAddress)}));
    QCOMPARE(probe->Line(), QStringLiteral("R= "));
}

QTEST_MAIN(TestHints)
#include "tst_hints.moc"

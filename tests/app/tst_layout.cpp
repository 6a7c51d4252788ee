// The main window as it stands at start: its frame, where every control is,
// what the reading display shows, and the pixels of the drawing.
#include "TMainWindowTest.h"

#include "toolkit/controls/TImage.h"
#include "toolkit/look/SystemLook.h"

#include <QApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>

class TestLayout : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void windowFrame();
    void menuBarOfOtherMetrics();
    void wholeInItsFirstFrame();
    void windowCannotBeResized();
    void controlPlaces_data();
    void controlPlaces();
    void tabsInBandCountOrder();
    void initialState();
    void readingLabelsSizeToTheirText();
    void etchedLineUnderTheMenu();
    void resistorPicture_data();
    void resistorPicture();
    void markerOverThePicture();
    void selectorLook();
    void gridMadeWhenItsTabFirstComesToTheFront();

private:
    QWidget* Client() const { return probe->Window().centralWidget(); }
    QColor PixelOf(const QImage& image, int x, int y) const { return image.pixelColor(x, y); }
};

void TestLayout::windowFrame()
{
    TMain& window = probe->Window();
    QCOMPARE(window.windowTitle(), QStringLiteral("  Odpornik"));

    // The client area lies right under the menu bar and is 449 x 516. The
    // bar is as high as the look says, which the window is mapped with
    // before any text is measured.
    const int menuHeight = window.menuBar()->height();
    QCOMPARE(menuHeight, MenuBarHeight);
    QCOMPARE(Client()->geometry(), QRect(0, menuHeight, 449, 516));
    QCOMPARE(window.size(), QSize(449, 516 + menuHeight));

    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!window.windowIcon().isNull());

    // Centred on the desktop: the gaps on either side differ by no more than
    // the frame, which the window system adds after the window is placed.
    const QRect desktop = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    const int frameWidth = frame.width() - window.width();
    const int frameHeight = frame.height() - window.height();
    QVERIFY(qAbs((frame.left() - desktop.left()) - (desktop.right() - frame.right())) <=
            frameWidth + 1);
    QVERIFY(qAbs((frame.top() - desktop.top()) - (desktop.bottom() - frame.bottom())) <=
            frameHeight + 1);
}

void TestLayout::menuBarOfOtherMetrics()
{
    // A form font that makes the menu bar taller than the look's height (a
    // face with a taller line, here a larger size): the window, mapped at
    // the look's height, follows the bar as measured before its first frame.
    probe.reset();
    struct TFormFontBack
    {
        QFont font = QApplication::font();
        ~TFormFontBack() { QApplication::setFont(font); }
    } formFontBack;
    QApplication::setFont(MakeFont(QString::fromLatin1(FormFontFamily), 16));
    probe = std::make_unique<TMainWindowProbe>();
    QCOMPARE(probe->Window().size(), QSize(449, 516 + MenuBarHeight));
    QVERIFY(probe->Ready());
    const int menuHeight = probe->Window().menuBar()->height();
    QVERIFY(menuHeight > MenuBarHeight);
    QCOMPARE(Client()->geometry(), QRect(0, menuHeight, 449, 516));
    QCOMPARE(probe->Window().size(), QSize(449, 516 + menuHeight));
}

void TestLayout::wholeInItsFirstFrame()
{
    // The window is mapped before anything it shows is made, and its first
    // frame has it all: the window is never painted without its contents,
    // and never takes another size on the way (the client area laid out
    // without the menu bar, for one).
    probe.reset();
    TMain window;
    QVERIFY(!window.centralWidget());
    struct TFirstPaint : QObject
    {
        TMain* window = nullptr;
        bool painted = false;
        bool whole = false;
        QList<QSize> sizes;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize)
                sizes.append(static_cast<QResizeEvent*>(event)->size());
            if (event->type() == QEvent::Paint && !painted) {
                painted = true;
                whole = window->centralWidget() && window->centralWidget()->isVisible() &&
                        window->menuBar()->isVisible();
            }
            return false;
        }
    } firstPaint;
    firstPaint.window = &window;
    window.installEventFilter(&firstPaint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(firstPaint.painted);
    QVERIFY(firstPaint.whole);
    for (const QSize& size : firstPaint.sizes)
        QCOMPARE(size, QSize(449, 516 + window.menuBar()->height()));
}

void TestLayout::windowCannotBeResized()
{
    TMain& window = probe->Window();
    const QSize fixed = window.size();
    QCOMPARE(window.minimumSize(), fixed);
    QCOMPARE(window.maximumSize(), fixed);

    window.resize(800, 700);
    QCOMPARE(window.size(), fixed);
    window.showMaximized();
    QTRY_COMPARE(window.size(), fixed);
    QCOMPARE(Client()->size(), QSize(449, 516));
}

void TestLayout::controlPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");

    // Directly on the window, in client coordinates.
    QTest::newRow("Bevel1") << "Bevel1"
                            << "ClientArea" << QRect(0, 0, 449, 9);
    QTest::newRow("PageControl1") << "PageControl1"
                                  << "ClientArea" << QRect(8, 112, 433, 361);
    QTest::newRow("Panel45") << "Panel45"
                             << "ClientArea" << QRect(0, 8, 449, 105);
    QTest::newRow("StatusBar1") << "StatusBar1"
                                << "ClientArea" << QRect(0, 497, 449, 19);
    // On the reading panel.
    QTest::newRow("Image1") << "Image1"
                            << "Panel45" << QRect(8, 32, 433, 65);
    QTest::newRow("marker 1") << "prvni"
                              << "Panel45" << QRect(112, 40, 33, 41);
    QTest::newRow("marker 2") << "druhy"
                              << "Panel45" << QRect(152, 40, 33, 41);
    QTest::newRow("marker 3") << "treti"
                              << "Panel45" << QRect(192, 40, 33, 41);
    QTest::newRow("marker 4") << "ctvrty"
                              << "Panel45" << QRect(232, 40, 33, 41);
    QTest::newRow("marker 5") << "paty"
                              << "Panel45" << QRect(272, 40, 33, 41);
    QTest::newRow("marker 6") << "sesty"
                              << "Panel45" << QRect(328, 40, 33, 41);
    // Headers and selectors, in tab sheet coordinates.
    QTest::newRow("3 bands, header 1") << "Panel100"
                                       << "TabSheet3" << QRect(16, 16, 121, 17);
    QTest::newRow("3 bands, brown digit") << "Panel103"
                                          << "TabSheet3" << QRect(16, 72, 121, 17);
    QTest::newRow("3 bands, silver multiplier") << "Panel133"
                                                << "TabSheet3" << QRect(288, 312, 121, 17);
    QTest::newRow("4 bands, header 4") << "Panel44"
                                       << "TabSheet1" << QRect(304, 16, 81, 17);
    QTest::newRow("4 bands, red multiplier") << "Panel23"
                                             << "TabSheet1" << QRect(216, 96, 81, 17);
    QTest::newRow("4 bands, gold tolerance") << "Panel39"
                                             << "TabSheet1" << QRect(304, 288, 81, 17);
    QTest::newRow("5 bands, header 1") << "Panel1"
                                       << "TabSheet2" << QRect(16, 16, 73, 17);
    QTest::newRow("5 bands, black digit 2") << "Panel59"
                                            << "TabSheet2" << QRect(96, 48, 73, 17);
    QTest::newRow("6 bands, header 6") << "Panel139"
                                       << "TabSheet4" << QRect(360, 16, 65, 17);
    QTest::newRow("6 bands, white coefficient") << "Panel195"
                                                << "TabSheet4" << QRect(360, 264, 65, 17);
}

void TestLayout::controlPlaces()
{
    QFETCH(QString, control);
    QFETCH(QString, parent);
    QFETCH(QRect, place);

    QWidget* widget = probe->Find(control);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), place);
}

void TestLayout::tabsInBandCountOrder()
{
    QTabBar* tabs = probe->TabRow();
    auto* pages = probe->Find<TPageControl>(QStringLiteral("PageControl1"));
    const QStringList captions{"3 proužky", "4 proužky", "5 proužků", "6 proužků"};
    const QStringList sheets{"TabSheet3", "TabSheet1", "TabSheet2", "TabSheet4"};
    QCOMPARE(tabs->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabs->tabText(i), captions[i]);
        QCOMPARE(pages->widget(i)->objectName(), sheets[i]);
    }
    // Every selector row fits on its sheet, down to silver.
    QVERIFY(probe->Find(QStringLiteral("TabSheet3"))->height() >= 312 + 17);
    QVERIFY(probe->Find(QStringLiteral("TabSheet4"))->width() >= 360 + 65);
}

void TestLayout::initialState()
{
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet3"));
    QCOMPARE(probe->Caption("Label1"), QStringLiteral("R= "));
    QCOMPARE(probe->Caption("Label7"), QStringLiteral("20%"));
    for (const char* slot :
         {"Label2", "Label3", "Label4", "Label5", "Label6", "Label10", "Label11"})
        QCOMPARE(probe->Caption(QString::fromLatin1(slot)), QString());
    for (const char* marker : {"prvni", "druhy", "treti", "ctvrty", "paty", "sesty"})
        QCOMPARE(probe->MarkerColor(QString::fromLatin1(marker)), TColor(0x999999));
    QCOMPARE(probe->StatusText(), QString());

    QVERIFY(!probe->Find<QAction>(QStringLiteral("N3prouky1"))->isEnabled());
    QVERIFY(probe->Find<QAction>(QStringLiteral("N4prouky1"))->isEnabled());
    QVERIFY(probe->Find<QAction>(QStringLiteral("N5prouk1"))->isEnabled());
    QVERIFY(probe->Find<QAction>(QStringLiteral("N6prouk1"))->isEnabled());

    // The page control holds the keyboard focus; the only other control that
    // can take it is the reading line.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY(probe->Find(QStringLiteral("PageControl1"))->isAncestorOf(focus));
    for (const QWidget* widget : probe->Window().findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus && widget->isVisible())
            QVERIFY2(probe->Find(QStringLiteral("PageControl1"))->isAncestorOf(widget) ||
                         widget->objectName() == QLatin1String("PageControl1") ||
                         widget->objectName() == QLatin1String("ReadingLine"),
                     qPrintable(widget->objectName()));
    }
}

void TestLayout::readingLabelsSizeToTheirText()
{
    auto* unit = probe->Find<TLabel>(QStringLiteral("Label4"));
    auto* tolerance = probe->Find<TLabel>(QStringLiteral("Label7"));
    const QRect empty = unit->geometry();
    // An empty label still covers a blank.
    QVERIFY(empty.width() > 0);
    QCOMPARE(empty.topLeft(), QPoint(176, 8));

    probe->ClickPanel(QStringLiteral("Panel124")); // red multiplier: " kiloohmů"
    QCOMPARE(unit->geometry().topLeft(), QPoint(176, 8));
    QVERIFY(unit->width() > 5 * empty.width());
    QCOMPARE(tolerance->geometry().topLeft(), QPoint(288, 8));
}

void TestLayout::etchedLineUnderTheMenu()
{
    const QImage client = Client()->grab().toImage();
    for (const int x : {0, 224, 448}) {
        QCOMPARE(PixelOf(client, x, 0), QColor(160, 160, 160));
        QCOMPARE(PixelOf(client, x, 1), QColor(255, 255, 255));
        QCOMPARE(PixelOf(client, x, 2), QColor(240, 240, 240));
    }
}

void TestLayout::resistorPicture_data()
{
    // Points of the picture, in the picture's own coordinates.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("color");

    const QColor background(192, 192, 192);
    const QColor fill(153, 153, 153);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    QTest::newRow("top-left corner") << QPoint(0, 0) << background;
    QTest::newRow("bottom-right corner") << QPoint(431, 56) << background;
    QTest::newRow("left lead, top outline") << QPoint(20, 26) << black;
    QTest::newRow("left lead, wire") << QPoint(20, 28) << white;
    QTest::newRow("left lead, closed at the edge") << QPoint(0, 28) << black;
    QTest::newRow("right lead, bottom outline") << QPoint(410, 30) << black;
    QTest::newRow("middle, top outline") << QPoint(200, 5) << black;
    QTest::newRow("middle, fill") << QPoint(200, 28) << fill;
    QTest::newRow("middle, bottom outline") << QPoint(200, 51) << black;
    QTest::newRow("above the middle") << QPoint(200, 4) << background;
    QTest::newRow("left cap, top outline") << QPoint(70, 1) << black;
    QTest::newRow("left cap, left outline") << QPoint(52, 28) << black;
    QTest::newRow("right cap, fill") << QPoint(360, 3) << fill;
    // Where the picture does not reach, the panel shows.
    QTest::newRow("right of the picture") << QPoint(432, 20) << QColor(240, 240, 240);
    QTest::newRow("below the picture") << QPoint(200, 60) << QColor(240, 240, 240);
}

void TestLayout::resistorPicture()
{
    QFETCH(QPoint, point);
    QFETCH(QColor, color);

    // Image1 stands at (8, 32) on the reading panel.
    const QImage panel = probe->Find(QStringLiteral("Panel45"))->grab().toImage();
    QCOMPARE(PixelOf(panel, point.x() + 8, point.y() + 32), color);
}

void TestLayout::markerOverThePicture()
{
    probe->ClickPanel(QStringLiteral("Panel106")); // 3 bands, band 1, yellow
    QCOMPARE(probe->MarkerColor("prvni"), clYellow);

    const QImage panel = probe->Find(QStringLiteral("Panel45"))->grab().toImage();
    const auto pictureAt = [&panel](int x, int y) { return panel.pixelColor(x + 8, y + 32); };
    const QColor yellow(255, 255, 0);
    const QColor fill(153, 153, 153);
    const QColor black(0, 0, 0);

    // The marker covers x 104 to 136, y 8 to 48 of the picture.
    for (const int x : {104, 120, 136}) {
        QCOMPARE(pictureAt(x, 8), yellow);
        QCOMPARE(pictureAt(x, 48), yellow);
        // The body's outline and two rows of fill stay visible above and below.
        QCOMPARE(pictureAt(x, 5), black);
        QCOMPARE(pictureAt(x, 6), fill);
        QCOMPARE(pictureAt(x, 7), fill);
        QCOMPARE(pictureAt(x, 49), fill);
        QCOMPARE(pictureAt(x, 50), fill);
        QCOMPARE(pictureAt(x, 51), black);
    }
    QCOMPARE(pictureAt(103, 28), fill);
    QCOMPARE(pictureAt(137, 28), fill);
    // The other markers are empty and melt into the body.
    QCOMPARE(pictureAt(150, 28), fill);
}

void TestLayout::selectorLook()
{
    // Panel23: 4 bands, multiplier, red, 81 x 17 with a raised bevel.
    probe->ClickTab(QStringLiteral("4 proužky"));
    auto* selector = probe->Find<TPanel>(QStringLiteral("Panel23"));
    QCOMPARE(selector->Caption(), QStringLiteral("Červená"));
    QCOMPARE(selector->Color(), clRed);
    QCOMPARE(selector->cursor().shape(), Qt::CrossCursor);

    const QImage image = selector->grab().toImage();
    const QColor light(255, 255, 255);
    const QColor shadow(160, 160, 160);
    QCOMPARE(PixelOf(image, 0, 0), light);
    QCOMPARE(PixelOf(image, 79, 0), light);
    QCOMPARE(PixelOf(image, 0, 15), light);
    QCOMPARE(PixelOf(image, 80, 0), shadow);
    QCOMPARE(PixelOf(image, 80, 16), shadow);
    QCOMPARE(PixelOf(image, 0, 16), shadow);
    QCOMPARE(PixelOf(image, 1, 1), QColor(255, 0, 0));
    QCOMPARE(PixelOf(image, 79, 15), QColor(255, 0, 0));

    // A header: bold caption on the button face, the same bevel.
    auto* header = probe->Find<TPanel>(QStringLiteral("Panel43"));
    QCOMPARE(header->Caption(), QStringLiteral("3.proužek"));
    QVERIFY(header->font().bold());
    const QImage headerImage = header->grab().toImage();
    QCOMPARE(PixelOf(headerImage, 0, 0), light);
    QCOMPARE(PixelOf(headerImage, 80, 16), shadow);
    QCOMPARE(PixelOf(headerImage, 1, 1), QColor(240, 240, 240));
}

void TestLayout::gridMadeWhenItsTabFirstComesToTheFront()
{
    // Only the grid in front is made at start; the others are made when their
    // tab first comes to the front, by a click or from the menu, and then
    // stand as if they had been there all along.
    TMain& window = probe->Window();
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("Panel103")));
    for (const char* behind : {"Panel23", "Panel59", "Panel140"})
        QVERIFY2(!window.findChild<QWidget*>(QString::fromLatin1(behind)), behind);

    probe->ClickTab(QStringLiteral("4 proužky"));
    auto* sheet = window.findChild<QWidget*>(QStringLiteral("TabSheet1"));
    auto* selector = window.findChild<TPanel*>(QStringLiteral("Panel23"));
    QVERIFY(selector);
    QCOMPARE(selector->parentWidget(), sheet);
    QVERIFY(selector->isVisible());
    QCOMPARE(selector->geometry(), QRect(216, 96, 81, 17));
    // In creation order, which is the stacking order: the four headers, then
    // the selectors column by column.
    const QList<TPanel*> panels = sheet->findChildren<TPanel*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(panels.size(), 4 + 39);
    QCOMPARE(panels[0]->objectName(), QStringLiteral("Panel41"));
    QCOMPARE(panels[4]->objectName(), QStringLiteral("Panel2"));
    QCOMPARE(panels.back()->objectName(), QStringLiteral("Panel40"));
    // On the screen: the red selector's fill inside its bevel.
    const QImage image = sheet->grab().toImage();
    QCOMPARE(PixelOf(image, 216 + 1, 96 + 1), QColor(255, 0, 0));
    QCOMPARE(PixelOf(image, 216, 96), QColor(255, 255, 255));

    probe->Choose(QStringLiteral("N6prouk1"));
    auto* sixBands = window.findChild<TPanel*>(QStringLiteral("Panel140"));
    QVERIFY(sixBands);
    QVERIFY(sixBands->isVisible());
    probe->ClickPanel(QStringLiteral("Panel140"));
    QCOMPARE(probe->Caption(QStringLiteral("Label10")), QStringLiteral("1")); // brown
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("Panel59"))); // 5 bands, never in front
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"

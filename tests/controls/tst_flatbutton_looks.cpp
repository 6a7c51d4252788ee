// How the flat button looks: values at creation, the content layout with its
// truncating halves, the ring of each look, the caption colour the pressed
// look takes over, transparent glyph pixels, which writers draw at once and
// which only store, that every toolkit repaint draws the normal look, and
// that one pending runs before a hover look, not in the middle of it.
#include "FlatButtonFixture.h"

#include "toolkit/input/TClickTracker.h"

#include <QTest>
#include <QWindow>

namespace {

// The order matters: Face() uses a Look as an index into its list of faces, and the data tables
// carry it as an int that the tests cast back.
enum Look {
    Normal,
    Hover,
    Pressed
};

// A 16 x 16-or-other picture in pure blue whose top-left pixel, and so its
// transparent colour as a glyph, is lime.
QImage BluePicture(int width, int height)
{
    // RGB32 holds no alpha, so transparency can come only from the lime pixel in the corner.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(ToQColor(clBlue));
    // This one pixel makes the blue count one short of the area (255 for 16 x 16) but leaves the
    // bounds of the blue at full size, since row 0 and column 0 still hold other blue pixels.
    picture.setPixelColor(0, 0, ToQColor(clLime));
    return picture;
}

TBitmap BlueGlyph(int width, int height)
{
    return TBitmap(BluePicture(width, height));
}

// The colour each pixel of the outer ring should have in a look.
TColor RingColour(Look look, TColor border, int x, int y, int w, int h)
{
    // A normal ring has one colour all round, so the position counts only for the two bevels.
    if (look == Normal)
        return border;
    // Raised: left column (above the bottom row) and top row (left of the
    // right column) light; right column and bottom row dark. Sunken swaps.
    const bool topLeftEdge = (x == 0 && y < h - 1) || (y == 0 && x < w - 1);
    // Two equal answers mean light: the top-left edge when raised, the other edge when sunken. The
    // corner (0, h - 1) belongs to the bottom row, so it is dark in hover and light when pressed;
    // so is (w - 1, 0).
    const bool light = (look == Hover) == topLeftEdge;
    return light ? BevelLight : BevelDark;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, so no row inherits a look, a glyph or a
// pointer position from the one before. The checks read pixels from the screen. A slot ending in
// _data feeds the slot of the same name without the ending, so the two must be renamed together.
class FlatButtonLooksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void valuesAtCreation();
    void parentGivesTheCaptionTheNameWithoutDrawing();
    void contentLayout_data();
    void contentLayout();
    void outerRingOfEachLook_data();
    void outerRingOfEachLook();
    void pressedLookKeepsTheLastCaptionColour_data();
    void pressedLookKeepsTheLastCaptionColour();
    void transparentGlyphPixelsShowTheFace_data();
    void transparentGlyphPixelsShowTheFace();
    void writersThatDrawAndWritersThatStore_data();
    void writersThatDrawAndWritersThatStore();
    void glyphAndFontChangesRepaintLater_data();
    void glyphAndFontChangesRepaintLater();
    void glyphIsCopiedNotShared();
    void hoverAfterAPendingRepaintIsWhole_data();
    void hoverAfterAPendingRepaintIsWhole();
    void anyToolkitRepaintDrawsTheNormalLook_data();
    void anyToolkitRepaintDrawsTheNormalLook();
    void uncoveringElsewhereLeavesTheLook();
    void withoutAParentWritersDrawNothing();

private:
    void Show(Look look);
    TColor Face(Look look) const;

    QWidget* host = nullptr;
    // Made with host as its parent, so cleanup() does not delete it itself.
    TFlatButton* button = nullptr;
    TestPointer* pointer = nullptr;
};

void FlatButtonLooksTest::initTestCase()
{
    // As main() does: the windowless controls repaint where a window shows
    // again.
    RepaintWindowlessControlsOnExpose();
}

// Leaves a visible button in its normal look with the pointer away from it, the state the tests
// start from.
void FlatButtonLooksTest::init()
{
    host = new QWidget;
    host->resize(200, 100);
    button = MakeFixtureButton(host);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    pointer = new TestPointer(host);
    // The button covers x 10 to 95 and y 10 to 31 of the host, so this point is well clear of it
    // and a later move onto the button counts as coming over it.
    pointer->MoveTo(host, QPoint(150, 80));
    // Waits for the first paint; if that came later, it would put the normal look over a hover
    // look a test had just brought up.
    QTRY_COMPARE(LookOnScreen(button), QStringLiteral("normal"));
}

void FlatButtonLooksTest::cleanup()
{
    // A test that showed the pressed look ends with the button still held. Letting go here, while
    // host and pointer still exist, keeps the grab and the held button out of the next row.
    if (QWidget::mouseGrabber() || QGuiApplication::mouseButtons())
        pointer->Release(Qt::LeftButton);
    delete pointer;
    delete host;
}

// Brings the look on the screen the way a user would.
void FlatButtonLooksTest::Show(Look look)
{
    // Writing the caption back draws the normal look at once and leaves the pointer where it is,
    // so a glyph written just before shows without waiting for the event loop.
    if (look == Normal) {
        button->SetCaption(button->Caption());
        return;
    }
    // (3, 3) is inside the button. The pressed look is reached through the hover look, so its
    // caption is drawn in ColorOverCaption.
    pointer->MoveTo(button, QPoint(3, 3));
    if (look == Pressed)
        pointer->Press(Qt::LeftButton);
}

TColor FlatButtonLooksTest::Face(Look look) const
{
    // Must stay in the order of Look: Normal 0, Hover 1, Pressed 2.
    const TColor faces[] = {button->Color(), button->ColorOver(), button->ColorDown()};
    return Shown(faces[look]);
}

void FlatButtonLooksTest::valuesAtCreation()
{
    // Has no parent, so its caption is still empty; SetParent is what fills it in. ColorOver and
    // ColorDown start out equal, which is why the fixture button gets two different ones.
    TFlatButton fresh;
    QCOMPARE(fresh.Width(), 86);
    QCOMPARE(fresh.Height(), 22);
    QCOMPARE(fresh.Caption(), QString());
    QCOMPARE(fresh.Color(), clBtnFace);
    QCOMPARE(fresh.ColorBorder(), TColor(0x828F99));
    QCOMPARE(fresh.ColorOverCaption(), clBlack);
    QCOMPARE(fresh.ColorOver(), TColor(0x0ABED8));
    QCOMPARE(fresh.ColorDown(), TColor(0x0ABED8));
    QCOMPARE(fresh.Font()->Name(), QStringLiteral("Arial"));
    QCOMPARE(fresh.Font()->Color(), clBlack);
    QCOMPARE(fresh.Font()->Height(), 11); // the toolkit's 8 point
    QVERIFY(!fresh.Font()->Bold());
    QVERIFY(fresh.Enabled());
    QVERIFY(fresh.ShowCaption());
    QVERIFY(fresh.Glyph()->Empty());
    QCOMPARE(fresh.focusPolicy(), Qt::NoFocus);
}

void FlatButtonLooksTest::parentGivesTheCaptionTheNameWithoutDrawing()
{
    auto* hidden = new QWidget(host);
    hidden->hide();
    TFlatButton made(host);
    made.setObjectName(QStringLiteral("FlatButton2"));

    // The object name has to be set before this call, since an empty caption takes it over here.
    made.SetParent(hidden);
    QCOMPARE(made.Caption(), QStringLiteral("FlatButton2"));
    QCOMPARE(made.size(), QSize(86, 22));
    // A null image means that the canvas was never drawn on.
    QVERIFY(made.Canvas()->Image().isNull());

    made.SetCaption(QStringLiteral("OK"));
    // A caption that already has text must survive a change of parent; only an empty one is filled
    // from the name.
    made.SetParent(nullptr);
    QCOMPARE(made.Caption(), QStringLiteral("OK"));
}

void FlatButtonLooksTest::contentLayout_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("glyphSize"); // 0: no glyph
    QTest::addColumn<bool>("showCaption");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("glyphAt"); // null: no glyph drawn
    QTest::addColumn<QPoint>("captionAt");

    // With "OK" 17 x 14 pixels in an 86 x 22 button.
    const QString ok = QStringLiteral("OK");
    // A null point tells the test to expect no caption pixels at all.
    const QPoint none;
    // The numbers come from halves taken one by one: 86 / 2 - 17 / 2 = 43 - 8 = 35 and 22 / 2 - 14
    // / 2 = 11 - 7 = 4. Halving the difference, (86 - 17) / 2, would give 34.
    QTest::newRow("caption") << int(Normal) << 0 << true << ok << QRect() << QPoint(35, 4);
    QTest::newRow("caption, hover") << int(Hover) << 0 << true << ok << QRect() << QPoint(35, 4);
    // The pressed look moves the content by one pixel right and down; the other pressed rows
    // differ from their normal ones in the same way.
    QTest::newRow("caption, pressed")
        << int(Pressed) << 0 << true << ok << QRect() << QPoint(36, 5);
    QTest::newRow("caption hidden, no glyph") << int(Normal) << 0 << false << ok << QRect() << none;
    // Beside a caption the glyph is drawn one pixel wider than it is: from 42 - (16 + 17) / 2 = 26
    // to 43, so 17 wide but 16 high. The caption starts at 47 + (16 - 17) / 2 = 47.
    QTest::newRow("glyph beside caption")
        << int(Normal) << 16 << true << ok << Rect(26, 3, 43, 19).ToQRect() << QPoint(47, 4);
    QTest::newRow("glyph beside caption, pressed")
        << int(Pressed) << 16 << true << ok << Rect(27, 4, 44, 20).ToQRect() << QPoint(48, 5);
    // With the caption hidden the glyph keeps its own width and is centred: 43 - 8 = 35, up to 51.
    QTest::newRow("glyph alone") << int(Normal) << 16 << false << ok
                                 << Rect(35, 3, 51, 19).ToQRect() << none;
    QTest::newRow("glyph alone, pressed")
        << int(Pressed) << 16 << false << ok << Rect(36, 4, 52, 20).ToQRect() << none;
    // An empty caption that is shown still gets the layout for two: the glyph starts at 42 - 16 /
    // 2 = 34 and is 17 wide, unlike the row with the caption hidden.
    QTest::newRow("glyph beside an empty caption")
        << int(Normal) << 16 << true << QString() << Rect(34, 3, 51, 19).ToQRect() << none;
    // Here (15 - 17) / 2 is exactly -1, so the caption starts at 46. The glyph's top is 11 - 15 /
    // 2 = 4.
    QTest::newRow("15 x 15 glyph beside caption")
        << int(Normal) << 15 << true << ok << Rect(26, 4, 42, 19).ToQRect() << QPoint(46, 4);
    // (14 - 17) / 2 is -1, not -2: the caption starts at 46.
    QTest::newRow("14 x 14 glyph beside caption: halves truncate toward zero")
        << int(Hover) << 14 << true << ok << Rect(27, 4, 42, 18).ToQRect() << QPoint(46, 4);
}

void FlatButtonLooksTest::contentLayout()
{
    QFETCH(int, look);
    QFETCH(int, glyphSize);
    QFETCH(bool, showCaption);
    QFETCH(QString, caption);
    QFETCH(QRect, glyphAt);
    QFETCH(QPoint, captionAt);

    TCanvas* canvas = button->Canvas();
    if (canvas->TextWidth(QStringLiteral("OK")) != 17 ||
        canvas->TextHeight(QStringLiteral("OK")) != 14)
        QSKIP("the layouts here are worked out for Liberation Sans, where \"OK\" is 17 x 14");

    // Where the ink of the caption lies in its cell, from the same text drawn
    // at a known place on a plain control.
    QRect inkInCell;
    if (!caption.isEmpty()) {
        // Lies below the button, from y 40 to 79, so it covers none of it, and is gone at the end
        // of this block, before the button is looked at.
        TGraphicControl sheet;
        sheet.setGeometry(0, 40, 100, 40);
        sheet.SetParent(host);
        sheet.Canvas()->Font()->Assign(*button->Font());
        sheet.Canvas()->SetBrushColor(clWhite);
        sheet.Canvas()->FillRect(Rect(0, 0, 100, 40));
        // The ink does not have to start at the corner of the text cell. Taking the 10, 10 off
        // again leaves its offset within the cell, which can then be moved to where the button
        // should put the caption.
        sheet.Canvas()->TextOut(10, 10, caption);
        inkInCell =
            BoundsOfOthers(ScreenOf(&sheet), {clWhite}, QRect(0, 0, 100, 40)).translated(-10, -10);
        QVERIFY(!inkInCell.isNull());
    }

    if (glyphSize > 0) {
        const TBitmap glyph = BlueGlyph(glyphSize, glyphSize);
        button->SetGlyph(&glyph);
    }
    // Glyph and texts are set before Show(), because writing the caption or ShowCaption draws the
    // normal look and would wipe out a hover look.
    button->SetShowCaption(showCaption);
    button->SetCaption(caption);
    Show(static_cast<Look>(look));

    const QImage screen = ScreenOf(button);
    // Leaves out the one-pixel ring, whose colours would otherwise count as caption ink.
    const QRect inside(1, 1, button->Width() - 2, button->Height() - 2);
    const TColor face = Face(static_cast<Look>(look));
    // Inside the ring, whatever is neither face nor glyph blue must be the caption, so its bounds
    // give the caption's place.
    QCOMPARE(BoundsOfOthers(screen, {face, clBlue}, inside),
             captionAt.isNull() ? QRect() : inkInCell.translated(captionAt));
    QCOMPARE(BoundsOf(PixelsIn(screen, clBlue)), glyphAt);
}

void FlatButtonLooksTest::outerRingOfEachLook_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("glyphSize");

    QTest::newRow("normal: the frame") << int(Normal) << 0;
    QTest::newRow("hover: raised bevel") << int(Hover) << 0;
    QTest::newRow("pressed: sunken bevel") << int(Pressed) << 0;
    // A 100 x 100 glyph is larger than the 86 x 22 button in both directions, so these rows show
    // that the ring ends up on top of the glyph.
    QTest::newRow("normal over a glyph larger than the button") << int(Normal) << 100;
    QTest::newRow("hover over a glyph larger than the button") << int(Hover) << 100;
    QTest::newRow("pressed over a glyph larger than the button") << int(Pressed) << 100;
}

void FlatButtonLooksTest::outerRingOfEachLook()
{
    QFETCH(int, look);
    QFETCH(int, glyphSize);

    // Green differs from both bevel colours, so a frame pixel cannot pass for a bevel pixel.
    button->SetColorBorder(clGreen);
    if (glyphSize > 0) {
        const TBitmap glyph = BlueGlyph(glyphSize, glyphSize);
        button->SetGlyph(&glyph);
        // A written glyph is drawn by a later repaint, so wait until its blue is on the screen.
        QTRY_VERIFY(!PixelsIn(ScreenOf(button), clBlue).empty());
    }
    Show(static_cast<Look>(look));

    const QImage screen = ScreenOf(button);
    const int w = button->Width();
    const int h = button->Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x != 0 && y != 0 && x != w - 1 && y != h - 1)
                continue;
            const TColor wanted = RingColour(static_cast<Look>(look), clGreen, x, y, w, h);
            if (PixelOf(screen, x, y) != wanted)
                QFAIL(qPrintable(QStringLiteral("ring pixel (%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(PixelOf(screen, x, y), 6, 16, QLatin1Char('0'))
                                     .arg(wanted, 6, 16, QLatin1Char('0'))));
        }
    }
    // A large glyph covers the face, so the face is checked only without one, near the bottom left
    // where no caption reaches.
    if (glyphSize == 0)
        QCOMPARE(PixelOf(screen, 2, h - 3), Face(static_cast<Look>(look)));
}

void FlatButtonLooksTest::pressedLookKeepsTheLastCaptionColour_data()
{
    QTest::addColumn<bool>("normalLookBeforePress");
    QTest::addColumn<TColor>("captionColour");

    QTest::newRow("after the hover look: ColorOverCaption") << false << clRed;
    QTest::newRow("after a normal look: the font's colour") << true << clBlack;
}

void FlatButtonLooksTest::pressedLookKeepsTheLastCaptionColour()
{
    QFETCH(bool, normalLookBeforePress);
    QFETCH(TColor, captionColour);

    // Bold strokes are thick enough to hold pixels of the exact caption colour, which the counts
    // below look for.
    button->Font()->SetBold(true);
    QTRY_COMPARE(LookOnScreen(button), QStringLiteral("normal"));
    // Draws the caption in red, the fixture's ColorOverCaption. The press sets no caption colour
    // of its own: it keeps red, or black if a normal look was drawn in between.
    pointer->MoveTo(button, QPoint(3, 3));
    if (normalLookBeforePress)
        button->SetColor(button->Color()); // draws the normal look under the pointer
    pointer->Press(Qt::LeftButton);

    QCOMPARE(LookOnScreen(button), QStringLiteral("pressed"));
    const QImage screen = ScreenOf(button);
    // Only one of the two colours may show, so the one not expected must be missing altogether.
    const TColor other = captionColour == clRed ? clBlack : clRed;
    QVERIFY(!PixelsIn(screen, captionColour).empty());
    QVERIFY(PixelsIn(screen, other).empty());
}

void FlatButtonLooksTest::transparentGlyphPixelsShowTheFace_data()
{
    QTest::addColumn<int>("look");
    QTest::newRow("normal") << int(Normal);
    QTest::newRow("hover") << int(Hover);
    QTest::newRow("pressed") << int(Pressed);
}

void FlatButtonLooksTest::transparentGlyphPixelsShowTheFace()
{
    QFETCH(int, look);

    // Lime at the top-left makes lime transparent: there and in a block.
    QImage picture = BluePicture(16, 16);
    // Clears a block of 4 x 4 = 16 pixels in the middle, away from the corner pixel that sets the
    // transparent colour.
    for (int y = 6; y < 10; ++y)
        for (int x = 6; x < 10; ++x)
            picture.setPixelColor(x, y, ToQColor(clLime));
    const TBitmap glyph(picture);
    // Without the caption the glyph is drawn at its own size from (35, 3), so its pixels can be
    // found and counted one to one.
    button->SetShowCaption(false);
    button->SetGlyph(&glyph);
    QTRY_VERIFY(!PixelsIn(ScreenOf(button), clBlue).empty());
    Show(static_cast<Look>(look));

    const QImage screen = ScreenOf(button);
    const QPoint dest = QPoint(35, 3) + (look == Pressed ? QPoint(1, 1) : QPoint());
    const TColor face = Face(static_cast<Look>(look));
    QVERIFY(PixelsIn(screen, clLime).empty());
    QCOMPARE(PixelOf(screen, dest.x(), dest.y()), face);
    QCOMPARE(PixelsIn(screen, face, QRect(dest + QPoint(6, 6), QSize(4, 4))).size(),
             std::size_t(16));
    // 256 pixels less the corner and the block of 16 leaves 239 blue ones.
    QCOMPARE(PixelsIn(screen, clBlue).size(), std::size_t(16 * 16 - 1 - 16));
}

void FlatButtonLooksTest::writersThatDrawAndWritersThatStore_data()
{
    // The number picks the case in the test's switch, so the two lists must be kept in step.
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("lookAfter");

    const QString normal = QStringLiteral("normal");
    const QString hover = QStringLiteral("hover");
    QTest::newRow("Caption draws") << 0 << normal;
    QTest::newRow("Color draws") << 1 << normal;
    QTest::newRow("ColorBorder draws") << 2 << normal;
    QTest::newRow("ShowCaption draws") << 3 << normal;
    QTest::newRow("ColorOver stores") << 4 << hover;
    QTest::newRow("ColorDown stores") << 5 << hover;
    QTest::newRow("ColorOverCaption stores") << 6 << hover;
    QTest::newRow("Enabled stores") << 7 << hover;
}

// Each writer gets the value the button already holds; those that draw still
// draw, at once, over the hover look.
void FlatButtonLooksTest::writersThatDrawAndWritersThatStore()
{
    QFETCH(int, writer);
    QFETCH(QString, lookAfter);

    // Starts from hover because a writer that draws always brings the normal look; starting from
    // normal, drawing and storing would look the same.
    Show(Hover);
    QCOMPARE(LookOnScreen(button), QStringLiteral("hover"));

    switch (writer) {
    case 0:
        button->SetCaption(button->Caption());
        break;
    case 1:
        button->SetColor(button->Color());
        break;
    case 2:
        button->SetColorBorder(button->ColorBorder());
        break;
    case 3:
        button->SetShowCaption(button->ShowCaption());
        break;
    case 4:
        button->SetColorOver(button->ColorOver());
        break;
    case 5:
        button->SetColorDown(button->ColorDown());
        break;
    case 6:
        button->SetColorOverCaption(button->ColorOverCaption());
        break;
    case 7:
        button->SetEnabled(button->Enabled());
        break;
    }

    // Read without running the event loop first, so a normal look here was drawn by the writer
    // itself and not by a later repaint.
    QCOMPARE(LookOnScreen(button), lookAfter);
}

void FlatButtonLooksTest::glyphAndFontChangesRepaintLater_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("glyphShown");

    QTest::newRow("Glyph written") << 0 << true;
    QTest::newRow("Glyph written with none") << 1 << false;
    QTest::newRow("Font made bold") << 2 << false;
}

void FlatButtonLooksTest::glyphAndFontChangesRepaintLater()
{
    QFETCH(int, change);
    QFETCH(bool, glyphShown);

    const TBitmap glyph = BlueGlyph(16, 16);
    // Taking a glyph away shows only if one was on the screen before.
    if (change == 1) {
        button->SetGlyph(&glyph);
        QTRY_VERIFY(!PixelsIn(ScreenOf(button), clBlue).empty());
    }
    Show(Hover);

    if (change == 0)
        button->SetGlyph(&glyph);
    else if (change == 1)
        button->SetGlyph(nullptr);
    else
        button->Font()->SetBold(true);

    // No event loop has run since the change, so the hover look must still stand; the next check
    // runs the loop and sees the repaint bring the normal look.
    QCOMPARE(LookOnScreen(button), QStringLiteral("hover"));
    QTRY_COMPARE(LookOnScreen(button), QStringLiteral("normal"));
    QCOMPARE(PixelsIn(ScreenOf(button), clBlue).empty(), !glyphShown);
    QCOMPARE(button->Glyph()->Empty(), !glyphShown);
}

void FlatButtonLooksTest::glyphIsCopiedNotShared()
{
    TBitmap glyph = BlueGlyph(16, 16);
    TBitmap* own = button->Glyph();

    button->SetGlyph(&glyph);
    QImage changed = BluePicture(16, 16);
    changed.setPixelColor(5, 5, ToQColor(clRed));
    // Gives the caller's bitmap a red pixel at (5, 5). The button's must stay blue there.
    glyph = TBitmap(changed);

    // SetGlyph fills the bitmap the button already has, so a pointer got from Glyph() earlier
    // still points to the right one.
    QCOMPARE(button->Glyph(), own);
    QCOMPARE(own->Width(), 16);
    QCOMPARE(own->Pixel(5, 5), clBlue);
}

void FlatButtonLooksTest::hoverAfterAPendingRepaintIsWhole_data()
{
    QTest::addColumn<bool>("glyph");

    QTest::newRow("after a font change") << false;
    QTest::newRow("after the glyph is written") << true;
}

// A repaint the toolkit has pending when the pointer comes over is run
// before the hover look is drawn, not in the middle of it: the hover look is
// whole (its face, its caption in ColorOverCaption), stays once the event
// loop has run, and is the very look drawn with nothing pending.
void FlatButtonLooksTest::hoverAfterAPendingRepaintIsWhole()
{
    QFETCH(bool, glyph);

    // Bold, so that the caption has pixels of its colour itself.
    button->Font()->SetBold(true);
    if (glyph) {
        QTRY_COMPARE(LookOnScreen(button), QStringLiteral("normal"));
        const TBitmap picture = BlueGlyph(16, 16);
        button->SetGlyph(&picture);
    }
    pointer->MoveTo(button, QPoint(3, 3));

    const QImage shown = ScreenOf(button);
    QCOMPARE(LookOnScreen(button), QStringLiteral("hover"));
    const QRect inside(1, 1, button->Width() - 2, button->Height() - 2);
    // A pixel in the normal face or border colour inside the ring would be left over from a normal
    // look drawn partway through the hover look.
    QCOMPARE(PixelsIn(shown, Shown(button->Color()), inside).size(), std::size_t(0));
    QCOMPARE(PixelsIn(shown, Shown(button->ColorBorder()), inside).size(), std::size_t(0));
    QVERIFY(!PixelsIn(shown, clRed, inside).empty());
    QCOMPARE(PixelsIn(shown, clBlue, inside).empty(), !glyph);

    // A repaint still waiting would run here and put the normal look back.
    QCoreApplication::processEvents();
    QCOMPARE(ScreenOf(button), shown);
    // Leaving and coming back draws the hover look with nothing pending, to be compared with the
    // first one pixel by pixel.
    pointer->MoveTo(host, QPoint(150, 80));
    QCOMPARE(LookOnScreen(button), QStringLiteral("normal"));
    pointer->MoveTo(button, QPoint(3, 3));
    QCOMPARE(ScreenOf(button), shown);
}

void FlatButtonLooksTest::anyToolkitRepaintDrawsTheNormalLook_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<QRect>("uncovered"); // null: the window repaints itself

    const QRect all(0, 0, 200, 100);
    QTest::newRow("window repaint, pointer over it") << int(Hover) << QRect();
    QTest::newRow("window repaint, held down") << int(Pressed) << QRect();
    QTest::newRow("window uncovered, pointer over it") << int(Hover) << all;
    QTest::newRow("window uncovered, held down") << int(Pressed) << all;
    // Only 6 x 4 pixels of the button lie in this rectangle, yet the test expects the normal look
    // at both corners of the ring, so the whole button has to be redrawn.
    QTest::newRow("its corner uncovered, pointer over it") << int(Hover) << QRect(90, 28, 20, 20);
}

void FlatButtonLooksTest::anyToolkitRepaintDrawsTheNormalLook()
{
    QFETCH(int, look);
    QFETCH(QRect, uncovered);

    Show(static_cast<Look>(look));
    // Makes sure there is a look to lose; otherwise the final check would pass without any
    // repaint.
    QVERIFY(LookOnScreen(button) != QStringLiteral("normal"));

    if (uncovered.isNull()) {
        host->update();
    } else {
        // What the window system sends when another window moves off this
        // one. Qt may answer it from its backing store alone.
        QExposeEvent expose(uncovered);
        QCoreApplication::sendEvent(host->windowHandle(), &expose);
    }

    QTRY_COMPARE(LookOnScreen(button), QStringLiteral("normal"));
}

// An uncovered part of the window away from the button repaints nothing of it.
void FlatButtonLooksTest::uncoveringElsewhereLeavesTheLook()
{
    Show(Hover);
    // Covers x 150 to 189 and y 60 to 89, while the button ends at x 95 and y 31.
    QExposeEvent expose(QRegion(150, 60, 40, 30));
    QCoreApplication::sendEvent(host->windowHandle(), &expose);
    // Gives a repaint the chance to run before the look is read.
    QCoreApplication::processEvents();

    QCOMPARE(LookOnScreen(button), QStringLiteral("hover"));
}

void FlatButtonLooksTest::withoutAParentWritersDrawNothing()
{
    TFlatButton orphan;
    const TBitmap glyph = BlueGlyph(16, 16);

    orphan.SetCaption(QStringLiteral("OK"));
    orphan.SetColor(clRed);
    orphan.SetColorBorder(clGreen);
    orphan.SetShowCaption(false);
    orphan.SetGlyph(&glyph);
    orphan.Font()->SetBold(true);
    // Glyph and font changes repaint later, so the queue has to run before the canvas can be said
    // to be untouched.
    QCoreApplication::processEvents();

    QVERIFY(orphan.Canvas()->Image().isNull());
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output is included below, after the
// definition it needs.
QTEST_MAIN(FlatButtonLooksTest)
#include "tst_flatbutton_looks.moc"

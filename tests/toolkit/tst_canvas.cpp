// The canvas of a windowless control: exact pixels of each drawing operation,
// drawings that reach the screen at once and stay there, clipping, and what
// happens with no surface to draw on.
#include "TestSupport.h"

#include "toolkit/controls/TBitmap.h"
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/input/TClickTracker.h"

#include <QTest>

namespace {

// A control that draws nothing itself, so every pixel is the test's drawing.
class Sheet : public TGraphicControl
{
public:
    using TGraphicControl::TGraphicControl;
    int paints = 0;

protected:
    void Paint() override { ++paints; }
};

PixelSet Span(QPoint first, QPoint last)
{
    PixelSet pixels;
    const QPoint step((last.x() > first.x()) - (last.x() < first.x()),
                      (last.y() > first.y()) - (last.y() < first.y()));
    for (QPoint at = first;; at += step) {
        pixels.insert({at.x(), at.y()});
        if (at == last)
            break;
    }
    return pixels;
}

} // namespace

class CanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fillRectLeavesRightAndBottomEdgesOut();
    void frameRectPaintsTheRingInsideTheRectangle();
    void polylineLeavesTheEndPointOut_data();
    void polylineLeavesTheEndPointOut();
    void textOutBacksItsCellsWithTheBrush();
    void textOutShowsInkBeyondItsCells();
    void textOutWritesATabAsAGlyph();
    void brushCopyScalesAndPaintsTheTransparentColourInTheBrush();
    void drawingIsClippedToTheControl();
    void drawingStaysThroughARepaint();
    void withoutAParentNothingIsDrawn();

private:
    QWidget* host = nullptr;
    Sheet* sheet = nullptr;
    TCanvas* canvas = nullptr;
};

void CanvasTest::initTestCase()
{
    // As main() does: the windowless controls repaint where a window shows
    // again.
    RepaintWindowlessControlsOnExpose();
}

void CanvasTest::init()
{
    host = new QWidget;
    host->setAutoFillBackground(true);
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, Qt::white);
    host->setPalette(palette);
    host->resize(120, 90);
    sheet = new Sheet;
    sheet->setObjectName(QStringLiteral("Sheet1"));
    sheet->setGeometry(20, 20, 40, 30);
    sheet->SetParent(host);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    canvas = sheet->Canvas();
    canvas->SetBrushColor(clWhite);
    canvas->FillRect(Rect(0, 0, 40, 30));
}

void CanvasTest::cleanup()
{
    delete host;
}

// Each check below reads the screen right after the drawing, with no events
// processed in between: a drawing outside the paint cycle is shown at once.
void CanvasTest::fillRectLeavesRightAndBottomEdgesOut()
{
    canvas->SetBrushColor(clRed);
    canvas->FillRect(Rect(2, 3, 7, 9));

    PixelSet expected;
    for (int y = 3; y < 9; ++y)
        for (int x = 2; x < 7; ++x)
            expected.insert({x, y});
    QCOMPARE(PixelsIn(ScreenOf(sheet), clRed), expected);
}

void CanvasTest::frameRectPaintsTheRingInsideTheRectangle()
{
    canvas->SetBrushColor(clBlue);
    canvas->FrameRect(Rect(1, 2, 6, 6));

    PixelSet expected = Span({1, 2}, {5, 2});
    expected.merge(Span({1, 5}, {5, 5}));
    expected.merge(Span({1, 3}, {1, 4}));
    expected.merge(Span({5, 3}, {5, 4}));
    QCOMPARE(PixelsIn(ScreenOf(sheet), clBlue), expected);
}

void CanvasTest::polylineLeavesTheEndPointOut_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<PixelSet>("expected");

    QTest::newRow("rightwards") << QPoint(2, 5) << QPoint(6, 5) << Span({2, 5}, {5, 5});
    QTest::newRow("leftwards") << QPoint(6, 5) << QPoint(2, 5) << Span({6, 5}, {3, 5});
    QTest::newRow("downwards") << QPoint(4, 1) << QPoint(4, 4) << Span({4, 1}, {4, 3});
    QTest::newRow("upwards") << QPoint(4, 4) << QPoint(4, 1) << Span({4, 4}, {4, 2});
    QTest::newRow("from beyond the right edge to beyond the left")
        << QPoint(40, 29) << QPoint(-1, 29) << Span({39, 29}, {0, 29});
    QTest::newRow("to itself") << QPoint(3, 3) << QPoint(3, 3) << PixelSet();
}

void CanvasTest::polylineLeavesTheEndPointOut()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(PixelSet, expected);

    canvas->SetPenColor(clGreen);
    canvas->Polyline({from, to});

    QCOMPARE(PixelsIn(ScreenOf(sheet), clGreen), expected);
}

void CanvasTest::textOutBacksItsCellsWithTheBrush()
{
    canvas->Font()->SetName(QStringLiteral("Arial"));
    canvas->Font()->SetHeight(12);
    canvas->Font()->SetColor(clBlack);
    canvas->SetBrushColor(clYellow);
    const QString text = QStringLiteral("Hm&x");
    const QRect cells(3, 4, canvas->TextWidth(text), canvas->TextHeight(text));
    QVERIFY(cells.width() > 0 && cells.height() > 0);

    canvas->TextOut(cells.left(), cells.top(), text);

    const QImage screen = ScreenOf(sheet);
    QVERIFY(PixelsIn(screen, clWhite, cells).empty());
    QVERIFY(!BoundsOfOthers(screen, {clYellow}, cells).isNull()); // some ink
    const PixelSet untouched = PixelsIn(screen, clWhite);
    QCOMPARE(untouched.size(), std::size_t(40 * 30 - cells.width() * cells.height()));
}

// A glyph may reach past its advance (the hook of a serif "f"); the screen
// shows that ink at once, as the buffer holds it, not cut off at the cell.
void CanvasTest::textOutShowsInkBeyondItsCells()
{
    canvas->Font()->SetName(QStringLiteral("DejaVu Serif"));
    canvas->Font()->SetHeight(24);
    canvas->Font()->SetColor(clBlack);
    if (QFontMetrics(canvas->Font()->ToQFont()).rightBearing(QLatin1Char('f')) >= 0)
        QSKIP("no serif font here whose f reaches past its advance");
    canvas->SetBrushColor(clYellow);
    const QString text = QStringLiteral("f");
    const QRect cells(5, 1, canvas->TextWidth(text), canvas->TextHeight(text));

    canvas->TextOut(cells.left(), cells.top(), text);

    const QRect beyond(cells.right() + 1, 0, 40 - cells.right() - 1, 30);
    const PixelSet shown = PixelsIn(ScreenOf(sheet), clBlack, beyond);
    QVERIFY(!shown.empty());
    QCOMPARE(shown, PixelsIn(canvas->Image(), clBlack, beyond));
}

// A tab is a character like any other: it takes the width of its glyph, and
// the text goes on right after it, with no jump to a tab stop.
void CanvasTest::textOutWritesATabAsAGlyph()
{
    canvas->Font()->SetName(QStringLiteral("Arial"));
    canvas->Font()->SetHeight(12);
    canvas->Font()->SetColor(clBlack);
    canvas->SetBrushColor(clYellow);
    const QString text = QStringLiteral("A\tB");
    const int tab = canvas->TextWidth(QStringLiteral("\t"));
    const int afterTab = canvas->TextWidth(QStringLiteral("A\t"));
    QVERIFY(tab <= canvas->TextWidth(QStringLiteral("W")));
    QCOMPARE(afterTab, canvas->TextWidth(QStringLiteral("A")) + tab);
    QCOMPARE(canvas->TextWidth(text), afterTab + canvas->TextWidth(QStringLiteral("B")));
    const int height = canvas->TextHeight(text);

    canvas->TextOut(1, 1, text);
    const QImage screen = ScreenOf(sheet);
    QCOMPARE(BoundsOf(PixelsIn(screen, clYellow)), QRect(1, 1, canvas->TextWidth(text), height));

    // The B stands where it would stand written on its own after "A\t".
    const QRect bArea(1 + afterTab, 1, canvas->TextWidth(QStringLiteral("B")), height);
    const QRect bInk = BoundsOfOthers(screen, {clYellow}, bArea);
    QVERIFY(!bInk.isNull());
    canvas->SetBrushColor(clWhite);
    canvas->FillRect(Rect(0, 0, 40, 30));
    canvas->SetBrushColor(clYellow);
    canvas->TextOut(bArea.left(), 1, QStringLiteral("B"));
    QCOMPARE(BoundsOfOthers(ScreenOf(sheet), {clYellow, clWhite}, QRect(0, 0, 40, 30)), bInk);
}

void CanvasTest::brushCopyScalesAndPaintsTheTransparentColourInTheBrush()
{
    // Each source pixel becomes a 2 x 2 block; lime is the transparent colour.
    const TColor source[2][4] = {{clLime, clRed, clBlue, clLime}, {clRed, clLime, clRed, clBlue}};
    QImage picture(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixelColor(x, y, ToQColor(source[y][x]));
    const TBitmap bitmap(picture);

    canvas->SetBrushColor(clYellow);
    canvas->BrushCopy(Rect(10, 10, 18, 14), bitmap, Rect(0, 0, 4, 2), clLime);

    const QImage screen = ScreenOf(sheet);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const TColor wanted = source[y / 2][x / 2] == clLime ? clYellow : source[y / 2][x / 2];
            QCOMPARE(PixelOf(screen, 10 + x, 10 + y), wanted);
        }
    }
    QCOMPARE(PixelsIn(screen, clWhite).size(), std::size_t(40 * 30 - 8 * 4));
}

void CanvasTest::drawingIsClippedToTheControl()
{
    canvas->SetBrushColor(clRed);
    canvas->FillRect(Rect(-10, -10, 100, 100));
    canvas->SetPenColor(clBlue);
    canvas->Polyline({QPoint(-5, 10), QPoint(80, 10)});

    QCOMPARE(PixelsIn(ScreenOf(host), clRed).size() + PixelsIn(ScreenOf(host), clBlue).size(),
             std::size_t(40 * 30));
    QCOMPARE(PixelsIn(ScreenOf(host), clWhite).size(), std::size_t(120 * 90 - 40 * 30));
}

void CanvasTest::drawingStaysThroughARepaint()
{
    canvas->SetBrushColor(clRed);
    canvas->FillRect(Rect(0, 0, 40, 30));
    const int paints = sheet->paints;

    sheet->Invalidate();

    QTRY_VERIFY(sheet->paints > paints);
    QCOMPARE(PixelsIn(ScreenOf(sheet), clRed).size(), std::size_t(40 * 30));
}

void CanvasTest::withoutAParentNothingIsDrawn()
{
    Sheet orphan;
    orphan.setGeometry(0, 0, 30, 20);
    TCanvas* orphanCanvas = orphan.Canvas();
    orphanCanvas->SetBrushColor(clRed);

    orphanCanvas->FillRect(Rect(0, 0, 30, 20));
    orphanCanvas->FrameRect(Rect(0, 0, 30, 20));
    orphanCanvas->TextOut(1, 1, QStringLiteral("x"));
    orphanCanvas->Polyline({QPoint(0, 0), QPoint(10, 0)});

    QVERIFY(orphanCanvas->Image().isNull());
    QVERIFY(orphanCanvas->TextWidth(QStringLiteral("x")) > 0); // measuring needs no surface
}

QTEST_MAIN(CanvasTest)
#include "tst_canvas.moc"

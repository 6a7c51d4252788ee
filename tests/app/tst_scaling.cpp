// The window at a scale other than 1 (run with QT_SCALE_FACTOR=2 and 1.5):
// the resistor picture, the markers, the bevels and the flat button are drawn
// in device pixels, sharp, with no colours blended at their edges.
//
// A window pixel covers the device pixels from its left edge times the scale,
// rounded, to its right edge times the scale, rounded, and likewise down (at
// 1.5 that is one device pixel, then two); every check below is of all the
// device pixels of a window pixel against that window pixel's colour.
#include "TMainWindowTest.h"

#include "controls/TFlatButton.h"

#include <QPainter>

#include <cmath>
#include <set>

namespace {

const QColor Background(192, 192, 192);
const QColor BodyFill(153, 153, 153);
const QColor Outline(0, 0, 0);
const QColor LeadWhite(255, 255, 255);
const QColor Yellow(255, 255, 0);

qreal Scale()
{
    return qApp->devicePixelRatio();
}

// The first device pixel of window pixel x.
int DeviceAt(int x)
{
    return static_cast<int>(std::floor(x * Scale() + 0.5));
}

// The device pixels of window pixel (x, y).
QRect DevicePixels(int x, int y)
{
    return QRect(QPoint(DeviceAt(x), DeviceAt(y)),
                 QPoint(DeviceAt(x + 1) - 1, DeviceAt(y + 1) - 1));
}

// Null when every device pixel of window pixel (x, y) has that colour, else
// a description of the first that has not.
QByteArray Mismatch(const QImage& image, int x, int y, const QColor& color)
{
    const QRect pixels = DevicePixels(x, y);
    for (int dy = pixels.top(); dy <= pixels.bottom(); ++dy) {
        for (int dx = pixels.left(); dx <= pixels.right(); ++dx) {
            const QColor got = image.pixelColor(dx, dy);
            if (got.rgb() != color.rgb())
                return QStringLiteral("(%1, %2) device (%3, %4) is %5, expected %6")
                    .arg(x)
                    .arg(y)
                    .arg(dx)
                    .arg(dy)
                    .arg(got.name(), color.name())
                    .toUtf8();
        }
    }
    return {};
}

#define COMPARE_PIXEL(image, x, y, color)                                                          \
    do {                                                                                           \
        const QByteArray mismatch = Mismatch(image, x, y, color);                                  \
        QVERIFY2(mismatch.isEmpty(), mismatch.constData());                                        \
    } while (false)

// The colours down one device column, as runs of (colour, length).
QList<QPair<QRgb, int>> RunsDown(const QImage& image, int column, int fromRow, int toRow)
{
    QList<QPair<QRgb, int>> runs;
    for (int row = fromRow; row < toRow; ++row) {
        const QRgb rgb = image.pixel(column, row) & 0xFFFFFF;
        if (!runs.isEmpty() && runs.last().first == rgb)
            ++runs.last().second;
        else
            runs.append({rgb, 1});
    }
    return runs;
}

} // namespace

class TestScaling : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TMainWindowTest::initTestCase();
        QVERIFY2(Scale() > 1, "run with QT_SCALE_FACTOR set to 2 or 1.5");
    }

    void pictureHasOnlyItsOwnColours();
    void outlineIsOneDevicePixelWide();
    void roundedCornerStepsByDevicePixels();
    void markerEdges();
    void bevelCoversWholeDevicePixels();
    void flatButtonLooks();

private:
    // The reading panel as the screen shows it, in device pixels.
    QImage ReadingPanel() const
    {
        const QImage image = probe->Find(QStringLiteral("Panel45"))->grab().toImage();
        if (image.devicePixelRatio() != Scale())
            qWarning("grabbed at %f", image.devicePixelRatio());
        return image;
    }
};

void TestScaling::pictureHasOnlyItsOwnColours()
{
    // Image1 stands at (8, 32) on the panel; the empty markers over it have
    // the body's grey. A stretched and smoothed picture would blend greys in.
    const QImage panel = ReadingPanel();
    const QRect picture(QPoint(DeviceAt(8), DeviceAt(32)),
                        QPoint(DeviceAt(8 + 432) - 1, DeviceAt(32 + 57) - 1));
    const std::set<QRgb> own{Background.rgb(), BodyFill.rgb(), Outline.rgb(), LeadWhite.rgb()};
    for (int y = picture.top(); y <= picture.bottom(); ++y) {
        for (int x = picture.left(); x <= picture.right(); ++x) {
            const QRgb rgb = panel.pixel(x, y);
            QVERIFY2(
                own.count(rgb) == 1,
                qPrintable(
                    QStringLiteral("device (%1, %2) is %3").arg(x).arg(y).arg(QColor(rgb).name())));
        }
    }
    // The fill, the lead and the background stay where they are.
    COMPARE_PIXEL(panel, 8 + 200, 32 + 28, BodyFill);
    COMPARE_PIXEL(panel, 8 + 20, 32 + 28, LeadWhite);
    COMPARE_PIXEL(panel, 8 + 200, 32 + 2, Background);
}

void TestScaling::outlineIsOneDevicePixelWide()
{
    const QImage panel = ReadingPanel();
    const int top = DeviceAt(32);
    const int bottom = DeviceAt(32 + 57);

    // Down the middle section: background, one device row of outline, the
    // fill, one row of outline, background.
    const auto middle = RunsDown(panel, DeviceAt(8 + 200), top, bottom);
    QCOMPARE(middle.size(), 5);
    QCOMPARE(middle[0].first, Background.rgb() & 0xFFFFFF);
    QCOMPARE(middle[1], qMakePair(Outline.rgb() & 0xFFFFFF, 1));
    QCOMPARE(middle[2].first, BodyFill.rgb() & 0xFFFFFF);
    QCOMPARE(middle[3], qMakePair(Outline.rgb() & 0xFFFFFF, 1));
    QCOMPARE(middle[4].first, Background.rgb() & 0xFFFFFF);

    // Down a lead: its two edges are one device row each, too.
    const auto lead = RunsDown(panel, DeviceAt(8 + 20), top, bottom);
    QCOMPARE(lead.size(), 5);
    QCOMPARE(lead[1], qMakePair(Outline.rgb() & 0xFFFFFF, 1));
    QCOMPARE(lead[2].first, LeadWhite.rgb() & 0xFFFFFF);
    QCOMPARE(lead[3], qMakePair(Outline.rgb() & 0xFFFFFF, 1));

    // Across the left end cap above the lead: one device column of outline.
    const int row = DeviceAt(32 + 15);
    int black = 0;
    for (int x = DeviceAt(8 + 40); x < DeviceAt(8 + 60); ++x)
        black += panel.pixel(x, row) == Outline.rgb() ? 1 : 0;
    QCOMPARE(black, 1);
}

void TestScaling::roundedCornerStepsByDevicePixels()
{
    if (Scale() != 2)
        QSKIP("only a whole scale doubles the steps of a stretched picture");
    // A stretched picture repeats every row of its corner twice. Drawn in
    // device pixels the corner's left edge moves within such a pair of rows.
    const QImage panel = ReadingPanel();
    const auto leftEdge = [&panel](int row) {
        for (int x = DeviceAt(8 + 50); x < DeviceAt(8 + 70); ++x) {
            if (panel.pixel(x, row) == Outline.rgb())
                return x;
        }
        return -1;
    };
    bool movesWithinAPair = false;
    for (int y = 1; y <= 7; ++y) {
        const int first = leftEdge(DeviceAt(32 + y));
        QVERIFY(first >= 0);
        movesWithinAPair = movesWithinAPair || leftEdge(DeviceAt(32 + y) + 1) != first;
    }
    QVERIFY(movesWithinAPair);
}

void TestScaling::markerEdges()
{
    probe->ClickPanel(QStringLiteral("Panel106")); // 3 bands, band 1, yellow
    const QImage panel = ReadingPanel();

    // prvni stands at (112, 40) on the panel, 33 x 41.
    for (const int y : {40, 60, 80}) {
        COMPARE_PIXEL(panel, 111, y, BodyFill);
        COMPARE_PIXEL(panel, 112, y, Yellow);
        COMPARE_PIXEL(panel, 144, y, Yellow);
        COMPARE_PIXEL(panel, 145, y, BodyFill);
    }
    // Above it two rows of fill, then the outline, one device row thin.
    const auto above = RunsDown(panel, DeviceAt(120), DeviceAt(32), DeviceAt(40) + 1);
    QCOMPARE(above.size(), 4);
    QCOMPARE(above[0].first, Background.rgb() & 0xFFFFFF);
    QCOMPARE(above[1], qMakePair(Outline.rgb() & 0xFFFFFF, 1));
    QCOMPARE(above[2].first, BodyFill.rgb() & 0xFFFFFF);
    QCOMPARE(above[3], qMakePair(Yellow.rgb() & 0xFFFFFF, 1));
    COMPARE_PIXEL(panel, 120, 38, BodyFill);
    COMPARE_PIXEL(panel, 120, 39, BodyFill);
}

void TestScaling::bevelCoversWholeDevicePixels()
{
    // Panel23: 4 bands, red, 81 x 17 with a raised bevel.
    probe->ClickTab(QStringLiteral("4 proužky"));
    const QImage image = probe->Find(QStringLiteral("Panel23"))->grab().toImage();
    const QColor light(255, 255, 255);
    const QColor shadow(160, 160, 160);
    const QColor red(255, 0, 0);
    for (const int x : {0, 40, 79})
        COMPARE_PIXEL(image, x, 0, light);
    for (const int y : {0, 8, 15})
        COMPARE_PIXEL(image, 0, y, light);
    for (const int y : {0, 8, 16})
        COMPARE_PIXEL(image, 80, y, shadow);
    for (const int x : {0, 40, 80})
        COMPARE_PIXEL(image, x, 16, shadow);
    COMPARE_PIXEL(image, 1, 1, red);
    COMPARE_PIXEL(image, 79, 15, red);
}

void TestScaling::flatButtonLooks()
{
    QWidget form;
    form.resize(120, 60);
    auto* button = new TFlatButton(&form);
    button->SetParent(&form);
    button->setGeometry(10, 10, 86, 22);
    button->SetColorBorder(0x0000FF); // red
    button->SetColorOver(0x999966);
    button->SetCaption(QStringLiteral("OK"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The canvas holds device pixels, so its text is drawn at the screen's
    // resolution.
    const QImage& buffer = button->Canvas()->Image();
    QCOMPARE(buffer.devicePixelRatio(), Scale());
    QCOMPARE(buffer.size(), QSize(static_cast<int>(std::ceil(86 * Scale())),
                                  static_cast<int>(std::ceil(22 * Scale()))));

    const QColor face(240, 240, 240);
    QImage normal = button->grab().toImage();
    for (const QPoint ring : {QPoint(0, 0), QPoint(85, 0), QPoint(0, 21), QPoint(85, 21),
                              QPoint(40, 0), QPoint(40, 21), QPoint(0, 10), QPoint(85, 10)})
        COMPARE_PIXEL(normal, ring.x(), ring.y(), QColor(255, 0, 0));
    COMPARE_PIXEL(normal, 1, 1, face);
    COMPARE_PIXEL(normal, 84, 20, face);

    if (Scale() == 2) {
        // Stretched text would come in blocks of two by two device pixels.
        bool finerThanAPixel = false;
        for (int y = 0; y < normal.height() - 1; y += 2) {
            for (int x = 0; x < normal.width() - 1; x += 2) {
                const QRgb corner = normal.pixel(x, y);
                finerThanAPixel = finerThanAPixel || normal.pixel(x + 1, y) != corner ||
                                  normal.pixel(x, y + 1) != corner ||
                                  normal.pixel(x + 1, y + 1) != corner;
            }
        }
        QVERIFY(finerThanAPixel);
    }

    // The hover look: the raised bevel covers the whole ring, line by line.
    QTest::mouseMove(button, QPoint(40, 10));
    QTRY_COMPARE(button->Canvas()->Pixel(40, 10), TColor{0x999966});
    // What the canvas holds: a repaint (and so a grab) draws the normal look.
    const QImage hover = button->Canvas()->Image();
    const QColor light(0xF8, 0xF4, 0xED);
    const QColor dark(0x4F, 0x4F, 0x4F);
    for (const QPoint point : {QPoint(0, 0), QPoint(40, 0), QPoint(0, 10), QPoint(0, 20)})
        COMPARE_PIXEL(hover, point.x(), point.y(), light);
    for (const QPoint point : {QPoint(85, 0), QPoint(85, 21), QPoint(40, 21), QPoint(0, 21)})
        COMPARE_PIXEL(hover, point.x(), point.y(), dark);
    COMPARE_PIXEL(hover, 1, 1, QColor(0x66, 0x99, 0x99));
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"

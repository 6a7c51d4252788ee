#include "resources/Pictures.h"

#include "reading/BandColors.h"

#include <QColor>

#include <array>
#include <initializer_list>

namespace {

constexpr int PictureWidth = 432;
constexpr int PictureHeight = 57;

const QRgb PictureBackground = qRgb(192, 192, 192);
// An empty band marker cannot be seen on the body.
const QRgb BodyFill = qRgb(RedOf(clBandEmpty), GreenOf(clBandEmpty), BlueOf(clBandEmpty));
const QRgb Outline = qRgb(0, 0, 0);
const QRgb Lead = qRgb(255, 255, 255);

// Paints a pixel of the top-left quarter and its three mirror images: the
// picture is symmetric left to right and top to bottom.
void PutMirrored(QImage& image, int x, int y, QRgb color)
{
    // Straight into the rows: setPixel checks the format at every pixel, and
    // the picture has some thirty thousand of them.
    const int mirrorX = PictureWidth - 1 - x;
    auto* top = reinterpret_cast<QRgb*>(image.scanLine(y));
    auto* bottom = reinterpret_cast<QRgb*>(image.scanLine(PictureHeight - 1 - y));
    top[x] = top[mirrorX] = bottom[x] = bottom[mirrorX] = color;
}

void PutRow(QImage& image, int y, int fromX, int toX, QRgb color)
{
    const int mirrorY = PictureHeight - 1 - y;
    auto* top = reinterpret_cast<QRgb*>(image.scanLine(y));
    auto* bottom = reinterpret_cast<QRgb*>(image.scanLine(mirrorY));
    for (int x = fromX; x <= toX; ++x) {
        const int mirrorX = PictureWidth - 1 - x;
        top[x] = top[mirrorX] = bottom[x] = bottom[mirrorX] = color;
    }
}

} // namespace

QImage ResistorPicture()
{
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    image.fill(PictureBackground);

    constexpr int middleX = PictureWidth / 2 - 1; // last column of the left half
    constexpr int middleY = PictureHeight / 2;    // the centre row, its own mirror

    // The end cap's rounded top: a straight edge in row 1, then in rows 2 to 4
    // the outline on either side with the cap's fill between.
    struct CapRow
    {
        int y;
        std::initializer_list<int> outline;
        int fillFrom;
        int fillTo;
    };
    const std::array<CapRow, 3> capTop{{
        {2, {56, 57, 88, 89}, 58, 87},
        {3, {55, 90}, 56, 89},
        {4, {54, 91}, 55, 90},
    }};
    PutRow(image, 1, 58, 87, Outline);
    for (const CapRow& row : capTop) {
        PutRow(image, row.y, row.fillFrom, row.fillTo, BodyFill);
        for (const int x : row.outline)
            PutMirrored(image, x, row.y, Outline);
    }

    // Row 5: the cap's corner, and the top edge of the middle section.
    PutMirrored(image, 53, 5, Outline);
    PutRow(image, 5, 54, 91, BodyFill);
    PutRow(image, 5, 92, middleX, Outline);

    // Row 6 still has the cap's corner; from row 7 the outline runs straight down.
    PutMirrored(image, 53, 6, Outline);
    PutRow(image, 6, 54, middleX, BodyFill);
    for (int y = 7; y <= middleY; ++y) {
        PutMirrored(image, 52, y, Outline);
        PutRow(image, y, 53, middleX, BodyFill);
    }

    // The leads: a white wire from the picture's edge to the body, outlined in
    // black above and below and closed by a black pixel at the edge.
    PutRow(image, 26, 0, 51, Outline);
    for (int y = 27; y <= middleY; ++y) {
        PutMirrored(image, 0, y, Outline);
        PutRow(image, y, 1, 51, Lead);
    }
    return image;
}

QImage IconPicture()
{
    constexpr int size = 32;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    const QRgb body = qRgb(192, 192, 192);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb brown = qRgb(102, 51, 0);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb green = qRgb(0, 255, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb violet = qRgb(255, 0, 255);

    struct Band
    {
        int left;
        QRgb color;
    };
    struct Resistor
    {
        int top;
        std::initializer_list<Band> bands;
    };
    // Four-band resistors keep a gap before the tolerance band, as real parts do.
    const std::array<Resistor, 3> resistors{{
        {1, {{8, yellow}, {11, violet}, {14, red}, {21, brown}}},
        {11, {{8, red}, {11, red}, {14, yellow}, {21, violet}}},
        {21, {{7, green}, {10, blue}, {13, black}, {16, red}, {21, green}}},
    }};

    constexpr int bodyLeft = 5;
    constexpr int bodyRight = 26;
    constexpr int bodyHeight = 9;
    for (const Resistor& resistor : resistors) {
        const int top = resistor.top;
        const int bottom = top + bodyHeight - 1;
        for (int y = top; y <= bottom; ++y) {
            for (int x = bodyLeft; x <= bodyRight; ++x) {
                const bool edge = y == top || y == bottom || x == bodyLeft || x == bodyRight;
                image.setPixel(x, y, edge ? black : body);
            }
        }
        for (const Band& band : resistor.bands) {
            for (int y = top + 1; y < bottom; ++y) {
                image.setPixel(band.left, y, band.color);
                image.setPixel(band.left + 1, y, band.color);
            }
        }
        const int leadY = top + bodyHeight / 2;
        for (int x = 0; x < bodyLeft; ++x)
            image.setPixel(x, leadY, black);
        for (int x = bodyRight + 1; x < size; ++x)
            image.setPixel(x, leadY, black);
    }
    return image;
}

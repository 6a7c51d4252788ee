#include "resources/Pictures.h"

#include "reading/BandColors.h"

#include <QColor>

#include <array>
#include <cstddef>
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
    const int mirrorX = PictureWidth - 1 - x;
    const int mirrorY = PictureHeight - 1 - y;
    image.setPixel(x, y, color);
    image.setPixel(mirrorX, y, color);
    image.setPixel(x, mirrorY, color);
    image.setPixel(mirrorX, mirrorY, color);
}

void PutRow(QImage& image, int y, int fromX, int toX, QRgb color)
{
    for (int x = fromX; x <= toX; ++x)
        PutMirrored(image, x, y, color);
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

namespace {

// One drawing of the icon's pixel art at a size of its own. Each resistor is a
// body outlined in black with its bands inside and a lead on either side
// through its middle row; bands are given left to right by their first column.
struct IconArt
{
    int size;
    int bodyLeft;
    int bodyRight;
    int bodyHeight;
    std::array<int, 3> tops;
    int bandWidth;
    std::array<std::initializer_list<int>, 3> bandLefts;
};

// Four-band resistors keep a gap before the tolerance band, as real parts do.
// The 16 and 24 pixel drawings are their own, not the 32 one scaled down: a
// scaled-down band would blur into its neighbours.
const std::array<IconArt, 3> IconArts{{
    {16, 2, 13, 5, {0, 5, 10}, 1, {{{4, 6, 8, 11}, {4, 6, 8, 11}, {3, 5, 7, 9, 12}}}},
    {24, 2, 21, 7, {0, 8, 16}, 2, {{{5, 8, 11, 16}, {5, 8, 11, 16}, {5, 8, 11, 14, 18}}}},
    {32, 5, 26, 9, {1, 11, 21}, 2, {{{8, 11, 14, 21}, {8, 11, 14, 21}, {7, 10, 13, 16, 21}}}},
}};

QImage DrawIcon(const IconArt& art)
{
    QImage image(art.size, art.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    const QRgb body = qRgb(192, 192, 192);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb brown = qRgb(102, 51, 0);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb green = qRgb(0, 255, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb violet = qRgb(255, 0, 255);
    const std::array<std::initializer_list<QRgb>, 3> bandColors{{
        {yellow, violet, red, brown},
        {red, red, yellow, violet},
        {green, blue, black, red, green},
    }};

    for (std::size_t i = 0; i < art.tops.size(); ++i) {
        const int top = art.tops[i];
        const int bottom = top + art.bodyHeight - 1;
        for (int y = top; y <= bottom; ++y) {
            for (int x = art.bodyLeft; x <= art.bodyRight; ++x) {
                const bool edge =
                    y == top || y == bottom || x == art.bodyLeft || x == art.bodyRight;
                image.setPixel(x, y, edge ? black : body);
            }
        }
        const QRgb* color = bandColors[i].begin();
        for (const int left : art.bandLefts[i]) {
            for (int y = top + 1; y < bottom; ++y) {
                for (int x = left; x < left + art.bandWidth; ++x)
                    image.setPixel(x, y, *color);
            }
            ++color;
        }
        const int leadY = top + art.bodyHeight / 2;
        for (int x = 0; x < art.bodyLeft; ++x)
            image.setPixel(x, leadY, black);
        for (int x = art.bodyRight + 1; x < art.size; ++x)
            image.setPixel(x, leadY, black);
    }
    return image;
}

} // namespace

QImage IconPicture(int size)
{
    if (size <= 0)
        return {};
    // The largest drawing that fits a whole number of times, scaled up pixel
    // for pixel: 48 is the 24 drawing doubled, 64 to 256 the 32 one.
    for (auto art = IconArts.rbegin(); art != IconArts.rend(); ++art) {
        if (size % art->size != 0)
            continue;
        const QImage image = DrawIcon(*art);
        return size == art->size ? image : image.scaled(size, size);
    }
    return {};
}

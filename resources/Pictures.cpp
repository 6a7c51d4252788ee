#include "resources/Pictures.h"

#include "reading/BandColors.h"

#include <QColor>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

constexpr int PictureWidth = 432;
constexpr int PictureHeight = 57;

const QRgb PictureBackground = qRgb(192, 192, 192);
// An empty band marker cannot be seen on the body.
const QRgb BodyFill = qRgb(RedOf(clBandEmpty), GreenOf(clBandEmpty), BlueOf(clBandEmpty));
const QRgb Outline = qRgb(0, 0, 0);
const QRgb Lead = qRgb(255, 255, 255);

// The picture is described by its shapes in picture coordinates (pixel x
// covers x to x + 1) rather than by its pixels, so that it can be drawn at any
// device pixel ratio: each device pixel takes the shape under its centre, and
// the outline is the rim of the body and the leads, one device pixel wide. At
// a ratio of 1 that gives the classic picture pixel for pixel; at 2 the
// outline stays one device pixel wide and the rounded corners step by device
// pixels, not by doubled ones.
//
// The picture is symmetric left to right and top to bottom; the shapes are
// given for its top-left quarter.
constexpr double MiddleX = PictureWidth / 2.0;
constexpr double MiddleY = PictureHeight / 2.0;

// The rounded top-left corner of the left end cap, row by row from the cap's
// top row: where the body starts on the left, and, for the rows where the cap
// stands above the middle section, where the cap ends on the right. Between
// the centres of two rows the edge runs straight.
constexpr int CapTop = 1;
constexpr int MiddleTop = 5;
constexpr std::array<double, 7> CapLeft{58, 56, 55, 54, 53, 53, 52};
constexpr std::array<double, 4> CapRight{88, 90, 91, 92};
// The leads run from the picture's edge to the body, from this row down to
// the mirror image of it.
constexpr int LeadTop = 26;
constexpr int BodyLeft = 52;

// The edge at height y from a table of edges at row centres, held level
// above the first centre and below the last.
template <std::size_t N> double EdgeAt(const std::array<double, N>& edges, double y)
{
    const double row = y - CapTop - 0.5;
    if (row <= 0)
        return edges.front();
    if (row >= static_cast<double>(N - 1))
        return edges.back();
    const auto above = static_cast<std::size_t>(row);
    const double t = row - static_cast<double>(above);
    return edges[above] + (edges[above + 1] - edges[above]) * t;
}

enum TShape {
    shBackground,
    shBody,
    shLead
};

// The shapes along one row of the top-left quarter: the edges that depend on
// the height are worked out once for the row, not once for each pixel.
class TQuarterRow
{
public:
    explicit TQuarterRow(double y)
        : body(y >= CapTop), lead(y >= LeadTop), middle(y >= MiddleTop),
          capLeft(body ? EdgeAt(CapLeft, y) : 0),
          capRight(body && !middle ? EdgeAt(CapRight, y) : 0)
    {}

    bool operator==(const TQuarterRow&) const = default;

    TShape At(double x) const
    {
        if (body && x >= capLeft && (middle || x < capRight))
            return shBody;
        if (lead && x < BodyLeft)
            return shLead;
        return shBackground;
    }

private:
    bool body;
    bool lead;
    bool middle;
    double capLeft;
    double capRight;
};

} // namespace

QImage ResistorPicture(qreal devicePixelRatio)
{
    const double ratio = devicePixelRatio;
    const int width = static_cast<int>(std::ceil(PictureWidth * ratio));
    const int height = static_cast<int>(std::ceil(PictureHeight * ratio));

    // The shape under the centre of each device pixel, in a frame of
    // background one pixel wide so that the edge pixels have neighbours.
    // Most rows cross the same shapes as the row above (the middle section,
    // the leads): such a row is copied, and marked as a repeat.
    const int stride = width + 2;
    const auto rowBytes = static_cast<std::size_t>(stride) * sizeof(TShape);
    std::vector<TShape> shapes(static_cast<std::size_t>(stride * (height + 2)), shBackground);
    const auto shapeRow = [&](int y) {
        return shapes.data() + static_cast<std::ptrdiff_t>(y + 1) * stride + 1;
    };
    // repeats[y + 1]: row y has the same shapes as row y - 1 (the frame rows
    // included).
    std::vector<bool> repeats(static_cast<std::size_t>(height + 2), false);
    const auto repeatsRowAbove = [&](int y) { return repeats[static_cast<std::size_t>(y + 1)]; };
    std::optional<TQuarterRow> previous;
    for (int y = 0; y < height; ++y) {
        const double pictureY = (y + 0.5) / ratio;
        const TQuarterRow row(pictureY <= MiddleY ? pictureY : PictureHeight - pictureY);
        TShape* shape = shapeRow(y);
        if (previous == row) {
            std::memcpy(shape - 1, shapeRow(y - 1) - 1, rowBytes);
            repeats[static_cast<std::size_t>(y + 1)] = true;
            continue;
        }
        previous = row;
        for (int x = 0; x < width; ++x) {
            const double pictureX = (x + 0.5) / ratio;
            shape[x] = row.At(pictureX <= MiddleX ? pictureX : PictureWidth - pictureX);
        }
    }

    QImage image(width, height, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    for (int y = 0; y < height; ++y) {
        // Straight into the row: setPixel would check the format at every
        // pixel, and there are some twenty-five thousand of them.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // A pixel's colour depends on its row and the rows above and below;
        // where those three repeat the three of the row above, so does the
        // row of pixels.
        if (y > 0 && repeatsRowAbove(y - 1) && repeatsRowAbove(y) && repeatsRowAbove(y + 1)) {
            std::memcpy(line, image.constScanLine(y - 1),
                        static_cast<std::size_t>(width) * sizeof(QRgb));
            continue;
        }
        const TShape* above = shapeRow(y - 1);
        const TShape* here = shapeRow(y);
        const TShape* below = shapeRow(y + 1);
        for (int x = 0; x < width; ++x) {
            const TShape shape = here[x];
            if (shape == shBackground) {
                line[x] = PictureBackground;
                continue;
            }
            // The rim: a pixel with a neighbour outside its shape. A lead runs
            // into the body, so the body's rim is drawn across the lead's end;
            // at the picture's edge the lead is closed.
            const auto outside = [shape](TShape next) {
                return next == shBackground ||
                       (shape == shBody && next == shLead);
            };
            const bool rim = x == 0 || x == width - 1 || outside(here[x - 1]) ||
                             outside(here[x + 1]) || outside(above[x]) || outside(below[x]);
            line[x] = rim ? Outline : shape == shBody ? BodyFill : Lead;
        }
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

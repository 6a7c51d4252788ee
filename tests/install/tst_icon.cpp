// The program icon at every size it is drawn at, and the icon files the build
// writes from it: the Windows .ico and the PNGs of the desktop's icon theme.
#include "resources/Pictures.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb Grey = qRgb(192, 192, 192);
const QRgb Brown = qRgb(102, 51, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Violet = qRgb(255, 0, 255);

// The band colours along a lead row, left to right: the runs of colour other
// than the body's grey between the black lead and outline on either side. A
// black band counts, as body or band colour lies on both sides of it.
std::vector<QRgb> BandsAlongRow(const QImage& image, int y)
{
    int left = 0;
    while (left < image.width() && image.pixel(left, y) == Black)
        ++left;
    int right = image.width() - 1;
    while (right > left && image.pixel(right, y) == Black)
        --right;
    std::vector<QRgb> bands;
    for (int x = left; x <= right; ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (pixel != Grey && (bands.empty() || image.pixel(x - 1, y) != pixel))
            bands.push_back(pixel);
    }
    return bands;
}

// The rows through the middle of the three bodies: the rows that have a lead,
// black at the picture's left edge.
std::vector<int> LeadRows(const QImage& image)
{
    std::vector<int> rows;
    bool previousBlack = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool black = image.pixel(0, y) == Black;
        if (black && !previousBlack)
            rows.push_back(y);
        previousBlack = black;
    }
    return rows;
}

// Compares two icon pictures as a window shows them: the same transparent
// pixels, and the same colour wherever they are opaque.
void CompareIcons(const QImage& actual, const QImage& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = actual.pixel(x, y);
            QVERIFY2(qAlpha(got) == qAlpha(want) && (qAlpha(want) == 0 || got == want),
                     qPrintable(QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(got, 8, 16, QLatin1Char('0'))
                                    .arg(want, 8, 16, QLatin1Char('0'))));
        }
    }
}

} // namespace

class TestIcon : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void otherSizesGiveNothing();
    void icoFile();
    void themeFiles_data();
    void themeFiles();
};

void TestIcon::picture_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pixel"); // side of one pixel of the pixel art
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1 pixels").arg(size)))
            << size
            << (size % 32 == 0   ? size / 32
                : size % 24 == 0 ? size / 24
                                 : 1);
}

// Each size shows the three resistors with their bands in order, crisp: no
// half-transparent pixel and no colour that the pixel art does not have.
void TestIcon::picture()
{
    QFETCH(int, size);
    QFETCH(int, pixel);
    const QImage image = IconPicture(size);
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);

    const std::vector<QRgb> palette{Black, Grey, Brown, Red, Yellow, Green, Blue, Violet};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb color = image.pixel(x, y);
            if (qAlpha(color) == 0)
                continue;
            QVERIFY2(std::find(palette.begin(), palette.end(), color) != palette.end(),
                     qPrintable(QStringLiteral("pixel (%1, %2) is #%3")
                                    .arg(x)
                                    .arg(y)
                                    .arg(color, 8, 16, QLatin1Char('0'))));
            // Scaled up by whole factors: each pixel of the art is a square block.
            QCOMPARE(color, image.pixel(x - x % pixel, y - y % pixel));
        }
    }

    const std::vector<int> rows = LeadRows(image);
    QCOMPARE(rows.size(), std::size_t(3));
    QCOMPARE(BandsAlongRow(image, rows[0]), (std::vector<QRgb>{Yellow, Violet, Red, Brown}));
    QCOMPARE(BandsAlongRow(image, rows[1]), (std::vector<QRgb>{Red, Red, Yellow, Violet}));
    QCOMPARE(BandsAlongRow(image, rows[2]), (std::vector<QRgb>{Green, Blue, Black, Red, Green}));
}

void TestIcon::otherSizesGiveNothing()
{
    for (const int size : {0, -32, 8, 20, 33})
        QVERIFY2(IconPicture(size).isNull(), qPrintable(QString::number(size)));
}

// The .ico holds 16, 32 and 48 pixel images in 24-bit colour, each with the
// mask that makes its ground transparent. Read here by hand: Qt's own reader
// drops the mask of an image without an alpha channel.
void TestIcon::icoFile()
{
    QFile file(QStringLiteral(ODPORNIK_ICO_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray ico = file.readAll();
    const auto byte = [&ico](qsizetype at) { return int(std::uint8_t(ico.at(at))); };
    const auto word = [&byte](qsizetype at) { return byte(at) | byte(at + 1) << 8; };
    const auto dword = [&word](qsizetype at) { return word(at) | word(at + 2) << 16; };

    QCOMPARE(word(2), 1); // an icon
    QCOMPARE(word(4), 3);
    const std::array<int, 3> sizes{16, 32, 48};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int size = sizes[i];
        const qsizetype entry = 6 + 16 * qsizetype(i);
        QCOMPARE(byte(entry), size);
        QCOMPARE(byte(entry + 1), size);
        QCOMPARE(word(entry + 6), 24);
        const qsizetype bitmap = dword(entry + 12);
        QCOMPARE(dword(bitmap + 4), size);
        QCOMPARE(dword(bitmap + 8), 2 * size);
        QCOMPARE(word(bitmap + 14), 24);

        // Colours bottom-up, then the mask bottom-up; rows padded to 4 bytes.
        const qsizetype colors = bitmap + 40;
        const int colorStride = (size * 3 + 3) / 4 * 4;
        const qsizetype mask = colors + colorStride * size;
        const int maskStride = (size / 8 + 3) / 4 * 4;
        QCOMPARE(qsizetype(dword(entry + 8)), 40 + (colorStride + maskStride) * size);
        QImage image(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y) {
            const int row = size - 1 - y;
            for (int x = 0; x < size; ++x) {
                const bool transparent = byte(mask + row * maskStride + x / 8) & (0x80 >> x % 8);
                const qsizetype pixel = colors + row * colorStride + 3 * x;
                image.setPixel(x, y,
                               transparent ? qRgba(0, 0, 0, 0)
                                           : qRgb(byte(pixel + 2), byte(pixel + 1), byte(pixel)));
            }
        }
        CompareIcons(image, IconPicture(size));
    }
}

void TestIcon::themeFiles_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
}

void TestIcon::themeFiles()
{
    QFETCH(int, size);
    const QString path = QStringLiteral(ODPORNIK_HICOLOR_DIR "/%1x%1/apps/odpornik.png").arg(size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    CompareIcons(image, IconPicture(size));
}

QTEST_GUILESS_MAIN(TestIcon)
#include "tst_icon.moc"

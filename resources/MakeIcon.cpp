// Writes the program icon to files at build time, for the platforms that want
// it as files:
//   make-icon ico FILE.ico   the Windows icon: 16, 32 and 48 pixel images
//   make-icon hicolor DIR    DIR/NxN/apps/odpornik.png at the freedesktop sizes
#include "resources/Pictures.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>

namespace {

void PutWord(QByteArray& out, std::uint16_t value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void PutLong(QByteArray& out, std::uint32_t value)
{
    PutWord(out, std::uint16_t(value & 0xFFFF));
    PutWord(out, std::uint16_t(value >> 16));
}

// One icon image as the .ico file stores it: a bitmap header of twice the
// height, the colours in 24 bits bottom-up, then the 1-bit transparency mask
// bottom-up (a set bit lets the screen through). Rows are padded to 4 bytes.
// The transparent pixels are black in the colour bitmap, so that the screen
// shows through unchanged where the mask lets it.
QByteArray IconImageData(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    const int colorStride = (size * 3 + 3) / 4 * 4;
    const int maskStride = ((size + 7) / 8 + 3) / 4 * 4;

    QByteArray out;
    PutLong(out, 40); // header size
    PutLong(out, std::uint32_t(size));
    PutLong(out, std::uint32_t(2 * size)); // colours and mask, one above the other
    PutWord(out, 1);                       // planes
    PutWord(out, 24);                      // bits per pixel
    PutLong(out, 0);                       // uncompressed
    PutLong(out, std::uint32_t((colorStride + maskStride) * size));
    PutLong(out, 0);
    PutLong(out, 0);
    PutLong(out, 0);
    PutLong(out, 0);

    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(colorStride, '\0');
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            row[3 * x] = char(qBlue(pixel));
            row[3 * x + 1] = char(qGreen(pixel));
            row[3 * x + 2] = char(qRed(pixel));
        }
        out.append(row);
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

// Qt's own .ico writer stores a single image; Windows picks the best of
// several, so the file is put together here.
bool WriteIco(const QString& path)
{
    const QList<int> sizes{16, 32, 48};
    QList<QByteArray> images;
    for (const int size : sizes)
        images.append(IconImageData(IconPicture(size)));

    QByteArray out;
    PutWord(out, 0); // reserved
    PutWord(out, 1); // an icon, not a cursor
    PutWord(out, std::uint16_t(sizes.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        out.append(char(sizes[i])); // width
        out.append(char(sizes[i])); // height
        out.append('\0');           // no palette
        out.append('\0');
        PutWord(out, 1);  // planes
        PutWord(out, 24); // bits per pixel
        PutLong(out, std::uint32_t(images[i].size()));
        PutLong(out, offset);
        offset += std::uint32_t(images[i].size());
    }
    for (const QByteArray& image : images)
        out.append(image);

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.flush();
}

bool WriteHicolor(const QString& root)
{
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(folder) ||
            !IconPicture(size).save(folder + QStringLiteral("/odpornik.png")))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv); // image format plugins need it
    const QString mode = argc == 3 ? QString::fromLatin1(argv[1]) : QString();
    const QString path = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    bool written = false;
    if (mode == QLatin1String("ico"))
        written = WriteIco(path);
    else if (mode == QLatin1String("hicolor"))
        written = WriteHicolor(path);
    else {
        std::fprintf(stderr, "usage: make-icon ico FILE.ico | make-icon hicolor DIR\n");
        return 2;
    }
    if (!written) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

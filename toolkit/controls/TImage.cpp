/*
 * Makes the picture lazily, on the first paint or read, and keeps it until the maker or the pixel
 * ratio changes.
 */
#include "toolkit/controls/TImage.h"

#include <QPainter>

#include <utility>

TImage::TImage(QWidget* parent, const QString& name) : TControl(parent, name) {}

void TImage::SetPictureMaker(TPictureMaker pictureMaker)
{
    maker = std::move(pictureMaker);
    // The null picture forces a new one at the next use.
    picture = QImage();
    update();
}

const QImage& TImage::Picture() const
{
    MakePictureForScreen();
    return picture;
}

void TImage::MakePictureForScreen() const
{
    // Made again only when the window has moved to a screen of another scale.
    const qreal ratio = devicePixelRatioF();
    if (maker && (picture.isNull() || picture.devicePixelRatio() != ratio)) {
        picture = maker(ratio);
        // Makes a 200-pixel-wide image cover 100 units at ratio 2.
        picture.setDevicePixelRatio(ratio);
    }
}

void TImage::paintEvent(QPaintEvent*)
{
    MakePictureForScreen();
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

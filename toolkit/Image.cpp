/*
 * Holds a picture that each paint event draws afresh.
 */
#include "toolkit/Image.h"

#include <QPainter>

TImage::TImage(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(const QImage& image)
{
    picture = image;
    // Without this the old picture could stay on screen.
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

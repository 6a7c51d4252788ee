// A picture control: shows its picture at the picture's own size from the
// control's top-left corner, neither stretched nor centred. Where the picture
// does not reach, the parent's background shows.
//
// A picture drawn by code can be given as its maker instead: the control then
// asks for it at the device pixel ratio of the screen it is on, so that at a
// scale of 2 its lines are drawn in device pixels rather than stretched.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class TImage : public QWidget
{
    Q_OBJECT

public:
    using TPictureMaker = std::function<QImage(qreal devicePixelRatio)>;

    TImage(QWidget* parent, const QString& name);

    void SetPicture(const QImage& image);
    void SetPictureMaker(TPictureMaker maker);
    // The picture as last shown (or made at this control's pixel ratio).
    const QImage& Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void MakePictureForScreen() const;

    TPictureMaker maker;
    mutable QImage picture;
};

// A picture control: shows its picture at the picture's own size from the
// control's top-left corner, neither stretched nor centred. Where the picture
// does not reach, the parent's background shows. A graphic to assistive
// technology.
//
// The picture is drawn by code: the control asks its maker for it at the
// device pixel ratio of the screen it is on, so that at a scale of 2 its
// lines are drawn in device pixels rather than stretched.
#pragma once

#include "toolkit/controls/TControl.h"

#include <QImage>
#include <QString>

#include <functional>

class TImage : public TControl
{
    Q_OBJECT

public:
    using TPictureMaker = std::function<QImage(qreal devicePixelRatio)>;

    TImage(QWidget* parent, const QString& name);

    void SetPictureMaker(TPictureMaker maker);
    // The picture as last shown (or made at this control's pixel ratio).
    const QImage& Picture() const;

    QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void MakePictureForScreen() const;

    TPictureMaker maker;
    mutable QImage picture;
};

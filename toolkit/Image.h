// A picture control: shows its picture at the picture's own size from the
// control's top-left corner, neither stretched nor centred. Where the picture
// does not reach, the parent's background shows.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class TImage : public QWidget
{
    Q_OBJECT

public:
    TImage(QWidget* parent, const QString& name);

    void SetPicture(const QImage& image);
    const QImage& Picture() const { return picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture;
};

#include "toolkit/controls/TScrollBox.h"

#include "toolkit/look/SystemLook.h"

#include <QRect>

#include <algorithm>

TScrollBox::TScrollBox(QWidget* parent, const QString& name) : QScrollArea(parent)
{
    setObjectName(name);
    // The classic two-pixel sunken edge, drawn alike by every Qt style.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The box scrolls its face at the face's own size; it never stretches it.
    setWidgetResizable(false);
    FillBackground(viewport(), clBtnFace);

    face = new QWidget;
    face->setObjectName(name + QStringLiteral("Contents"));
    face->resize(0, 0);
    FillBackground(face, clBtnFace);
    setWidget(face);
}

void TScrollBox::Place(QWidget* control, const QRect& bounds)
{
    control->setGeometry(bounds);
    face->resize(std::max(face->width(), bounds.x() + bounds.width()),
                 std::max(face->height(), bounds.y() + bounds.height()));
}

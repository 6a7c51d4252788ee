// A scroll box as the forms have it: controls stand on it at fixed places,
// and it scrolls them when they reach beyond it, with each scroll bar shown
// only while it is needed. A single sunken border two pixels wide, the face
// in the button-face colour, and no keyboard focus of its own.
//
// QScrollArea scrolls one widget, from its top-left corner and at that
// widget's size. Here that widget is a plain face that the controls are
// made on, and the face reaches exactly to the right and bottom edges of the
// farthest control: the scroll range is the controls', as on the form.
#pragma once

#include <QScrollArea>
#include <QString>

class QRect;

class TScrollBox : public QScrollArea
{
    Q_OBJECT

public:
    TScrollBox(QWidget* parent, const QString& name);

    // What the box's controls are made on.
    QWidget* Face() const { return face; }

    // Puts a control of the face at bounds, in the face's pixels; the box
    // scrolls as far as its right and bottom edges.
    void Place(QWidget* control, const QRect& bounds);

private:
    QWidget* face;
};

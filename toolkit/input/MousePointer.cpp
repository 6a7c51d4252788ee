/*
 * Thin wrappers over Qt's global cursor position and its widget lookup.
 */
#include "toolkit/input/MousePointer.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

QPoint PointerPos()
{
    return QCursor::pos();
}

QWidget* ControlAtPos(const QPoint& screenPos)
{
    return QApplication::widgetAt(screenPos);
}

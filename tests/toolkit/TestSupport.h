// What the tests of the toolkit's controls and of the program's own controls
// share: the screen as the user would see it (read from the window's backing
// store, so looking does not repaint anything), and a mouse pointer that
// moves the way a real one does, so that Qt does its own grab, enter and
// leave and QCursor::pos() agrees.
#pragma once

#include "toolkit/input/TShiftState.h"
#include "toolkit/look/PixelColor.h"
#include "toolkit/look/SystemColors.h"
#include "toolkit/look/SystemLook.h"

#include <QCursor>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <set>
#include <utility>

// The colour the screen shows for a colour value (system colours resolved).
inline TColor Shown(TColor color)
{
    return ToTColor(ToQColor(color).rgb());
}

// What the screen shows of a control, in the control's own pixels.
inline QImage ScreenOf(const QWidget* control)
{
    const QWidget* window = control->window();
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    return shot.copy(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
}

inline TColor PixelOf(const QImage& image, int x, int y)
{
    return ToTColor(image.pixel(x, y));
}

// The pixels of an image, or of a part of it, that have the given colour.
using PixelSet = std::set<std::pair<int, int>>;
inline PixelSet PixelsIn(const QImage& image, TColor color, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    PixelSet found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelOf(image, x, y) == color)
                found.insert({x, y});
    return found;
}

// The smallest rectangle around a set of pixels; null for none.
inline QRect BoundsOf(const PixelSet& pixels)
{
    QRect bounds;
    for (const auto& [x, y] : pixels)
        bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The smallest rectangle around the pixels of a part of the image whose
// colour is none of the given ones; null when there are none.
inline QRect BoundsOfOthers(const QImage& image, const std::set<TColor>& colors, QRect area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!colors.count(PixelOf(image, x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// A shift state as the letters of its members, {SACLRMD} when all are in.
inline QString ShiftName(TShiftState shift)
{
    QString name;
    const std::pair<TShiftStateItem, char> letters[] = {
        {ssShift, 'S'}, {ssAlt, 'A'},    {ssCtrl, 'C'},  {ssLeft, 'L'},
        {ssRight, 'R'}, {ssMiddle, 'M'}, {ssDouble, 'D'}};
    for (const auto& [item, letter] : letters)
        if (shift.Contains(item))
            name += QLatin1Char(letter);
    return QLatin1Char('{') + name + QLatin1Char('}');
}

// What the user does with the mouse over a control, one step at a time. Tests
// keep their steps in tables as ints; steps of a test's own are numbered from
// MouseStepEnd.
enum MouseStep {
    MoveIn,      // to the point of the control the test goes in at
    MoveInAgain, // to (30, 12) of the control
    MoveOut,     // to (150, 80) of the window, beside the control
    PressLeft,
    PressLeftShiftCtrl,
    ReleaseLeft,
    PressRight,
    ReleaseRight,
    PressMiddle,
    ReleaseMiddle,
    DoubleClickLeft,
    MouseStepEnd,
};

class TestPointer
{
public:
    explicit TestPointer(QWidget* window) : window(window) {}

    // Moves the pointer to a point of a widget of the window.
    void MoveTo(const QWidget* over, QPoint at)
    {
        position = over->mapTo(window, at);
        QCursor::setPos(window->mapToGlobal(position));
        QTest::mouseMove(window, position);
    }

    void Press(Qt::MouseButton button, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(window, button, keys, position);
    }

    void Release(Qt::MouseButton button, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseRelease(window, button, keys, position);
    }

    void DoubleClick(Qt::MouseButton button) { QTest::mouseDClick(window, button, {}, position); }

    // Takes one step over a control of the window, going in at comeIn.
    void Do(MouseStep step, const QWidget* control, QPoint comeIn)
    {
        switch (step) {
        case MoveIn:
            MoveTo(control, comeIn);
            break;
        case MoveInAgain:
            MoveTo(control, QPoint(30, 12));
            break;
        case MoveOut:
            MoveTo(window, QPoint(150, 80));
            break;
        case PressLeft:
            Press(Qt::LeftButton);
            break;
        case PressLeftShiftCtrl:
            Press(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
            break;
        case ReleaseLeft:
            Release(Qt::LeftButton);
            break;
        case PressRight:
            Press(Qt::RightButton);
            break;
        case ReleaseRight:
            Release(Qt::RightButton);
            break;
        case PressMiddle:
            Press(Qt::MiddleButton);
            break;
        case ReleaseMiddle:
            Release(Qt::MiddleButton);
            break;
        case DoubleClickLeft:
            DoubleClick(Qt::LeftButton);
            break;
        default:
            QFAIL("not a mouse step");
        }
    }

private:
    QWidget* window;
    QPoint position;
};

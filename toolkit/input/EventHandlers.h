// The handler types of the window toolkit: what a control passes to the
// handlers a form assigns to it.
//
// A handler is a plain callable bound by the form; an unassigned (empty) one
// is skipped. The sender is always the control that raises the event.
#pragma once

#include "toolkit/input/TShiftState.h"

#include <functional>

class QObject;

enum TMouseButton {
    mbLeft,
    mbRight,
    mbMiddle
};

using TNotifyEvent = std::function<void(QObject* sender)>;
// x and y are in the control's own pixels, (0, 0) its top-left one.
using TMouseEvent =
    std::function<void(QObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;

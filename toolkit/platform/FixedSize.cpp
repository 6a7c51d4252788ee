/*
 * Hands the window to the back end in use, the plain one until a choice is made.
 */
#include "toolkit/platform/FixedSize.h"

#include "toolkit/platform/TWindowSystemBackEnd.h"

void KeepFixedSize(QWidget* window)
{
    WindowSystem().KeepFixedSize(window);
}

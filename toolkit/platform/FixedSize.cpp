#include "toolkit/platform/FixedSize.h"

#include "toolkit/platform/WindowSystem.h"

void KeepFixedSize(QWidget* window)
{
    WindowSystem().KeepFixedSize(window);
}

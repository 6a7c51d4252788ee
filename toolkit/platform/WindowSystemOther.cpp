// A window system with nothing to ask: a window's frame is known only once it
// is shown, and the pointer's native events are not looked at.
#include "toolkit/platform/WindowSystem.h"

QMargins FrameOfUnmappedWindow(QWidget*)
{
    return {};
}

bool IsNativePointerEvent(const QByteArray&, const void*)
{
    return false;
}

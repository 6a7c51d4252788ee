// A window system with nothing to ask: a window's frame is known to Qt before
// the window is shown, the size hints and window states Qt gives are all the
// window manager reads, the system moves the focus itself, and the pointer's native events
// are not looked at. Addresses open through Qt.
#include "toolkit/platform/WindowSystem.h"

bool CentreFrameWhenMapped(QWidget*)
{
    return false;
}

void HintFixedSize(QWidget*) {}

void LeaveMaximisedStates(QWidget*) {}

bool WindowManagerHandsFocus()
{
    return true;
}

bool IsNativePointerEvent(const QByteArray&, const void*)
{
    return false;
}

bool OpenThroughShell(const QString&)
{
    return false;
}

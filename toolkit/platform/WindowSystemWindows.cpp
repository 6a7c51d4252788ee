// Windows, through the Win32 API. Qt's windows platform already knows a
// window's frame before the window is shown (the frame follows from the
// window's styles), leaves the maximise button off a window of a fixed size
// and keeps the size through the system's own size limits; the system hands
// the focus from window to window itself. What is left is the pointer's own
// messages and the shell.
#include "toolkit/platform/WindowSystemBackEnds.h"

#include <QByteArray>
#include <QString>

#include "toolkit/platform/WindowsApi.h"

#include <shellapi.h>

#include <string>

namespace {

class TWindowsWindowSystem : public TWindowSystemBackEnd
{
public:
    // The pointer's moves over a window's client area and over its frame,
    // and its leaving either. A window that a modal dialog blocks is
    // disabled (Qt disables it), and a disabled window gets no mouse
    // messages at all: the system only asks it for the cursor's shape, with
    // the error hit-test code and the mouse message it would have had.
    bool IsNativePointerEvent(const QByteArray& eventType, const void* message) const override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        switch (msg->message) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
        case WM_MOUSELEAVE:
        case WM_NCMOUSELEAVE:
            return true;
        case WM_SETCURSOR:
            // The hit-test code is a signed 16-bit number (HTERROR is -2).
            return static_cast<short>(LOWORD(msg->lParam)) == HTERROR &&
                   HIWORD(msg->lParam) == WM_MOUSEMOVE;
        default:
            return false;
        }
    }

    bool OpenThroughShell(const QString& address) override
    {
        const std::wstring file = address.toStdWString();
        SHELLEXECUTEINFOW info{};
        info.cbSize = sizeof info;
        // No message box of the shell's own when nothing opens the address.
        info.fMask = SEE_MASK_FLAG_NO_UI;
        info.lpVerb = L"open";
        info.lpFile = file.c_str();
        info.lpParameters = nullptr;
        info.lpDirectory = nullptr;
        info.nShow = SW_SHOWNORMAL;
        ShellExecuteExW(&info);
        return true;
    }
};

} // namespace

std::unique_ptr<TWindowSystemBackEnd> WindowsWindowSystem()
{
    return std::make_unique<TWindowsWindowSystem>();
}

// On Wayland, windows of a fixed size keep it whatever the compositor asks.
//
// The program's windows cannot be resized, and under X11 their window
// manager is told so. On Wayland the compositor is told too (equal minimum
// and maximum sizes), yet it may still maximise a window or make it fill the
// screen: weston does on Super+Shift+M and Super+Shift+F, and on the
// maximise button that Qt 6.4 draws in its own title bar whatever the
// window's flags. Qt answers such a request at once, keeps the window's size,
// and the compositor is entitled to end the connection over the next frame:
// weston does, "xdg_surface geometry (455 x 567) does not match the
// configured maximized state".
//
// So a fixed window that finds itself maximised draws nothing and asks to be
// made full-screen instead, the one state in which a window may be smaller
// than the screen; once full-screen, it draws a frame and asks to be normal
// again. A compositor that made it full-screen in the first place gets the
// same answer. Its size never changes.
#pragma once

// Once, after the application object and before the first window is shown.
// Does nothing outside Wayland.
void KeepFixedWindowsNormal();

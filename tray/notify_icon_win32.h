// The program's notification-area icon, one function per shell action. Each fills a fresh
// NOTIFYICONDATAW with only the flags its action needs. True when the shell accepted the call;
// GetLastError then tells why it did not.
#pragma once

#include <windows.h>

#include <string>

// The message the icon sends to its window, with the mouse action in lParam.
inline constexpr UINT WM_TRAYNOTIFY = WM_USER + 1;

// Adds the icon with its tip (NIM_ADD).
bool AddNotifyIcon(HWND hWnd, HICON hIcon, const wchar_t* tip);
// Gives the existing icon the same image and tip again (NIM_MODIFY); false when there is no icon.
bool ModifyNotifyIcon(HWND hWnd, HICON hIcon, const wchar_t* tip);
// Removes the icon (NIM_DELETE).
bool DeleteNotifyIcon(HWND hWnd);
// An error balloon on the icon; texts in code page 932. It stays until the user closes it or the
// shell's own time limit for balloons ends it.
bool ShowErrorBalloon(HWND hWnd, const std::string& title, const std::string& text);

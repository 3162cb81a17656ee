/*
 * Each function sends one Shell_NotifyIconW action for the window's single icon, named by the
 * window and ID 0. MakeIconData zeroes a NOTIFYICONDATAW and sets its size, window, ID and flags,
 * and each caller fills only the fields those flags name. Texts are cut to fit the structure's
 * fixed fields.
 */
#include "tray/notify_icon_win32.h"

#include <shellapi.h>

#include <cwchar>

#include "platform/text_win32.h"

namespace {

// The longest time a balloon may ask for; the shell shortens it to its own limit.
constexpr UINT BALLOON_TIMEOUT_MS = 300000;

// Copies as much of the text as the fixed field holds, always terminated.
template <size_t N>
void CopyToField(wchar_t (&field)[N], const wchar_t* text)
{
    // wcsncpy leaves the field unterminated when the text has N-1 characters or more, so the last
    // slot is set by hand: in a 128-character szTip, a 200-character tip keeps 127 characters and
    // then the terminator.
    wcsncpy(field, text, N - 1);
    field[N - 1] = L'\0';
}

NOTIFYICONDATAW MakeIconData(HWND hWnd, UINT flags)
{
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof data;
    data.hWnd = hWnd;
    data.uID = 0;
    data.uFlags = flags;
    return data;
}

bool SetIcon(DWORD action, HWND hWnd, HICON hIcon, const wchar_t* tip)
{
    NOTIFYICONDATAW data = MakeIconData(hWnd, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    data.uCallbackMessage = WM_TRAYNOTIFY;
    data.hIcon = hIcon;
    CopyToField(data.szTip, tip);
    return Shell_NotifyIconW(action, &data) != FALSE;
}

}  // namespace

bool AddNotifyIcon(HWND hWnd, HICON hIcon, const wchar_t* tip)
{
    return SetIcon(NIM_ADD, hWnd, hIcon, tip);
}

bool ModifyNotifyIcon(HWND hWnd, HICON hIcon, const wchar_t* tip)
{
    return SetIcon(NIM_MODIFY, hWnd, hIcon, tip);
}

bool DeleteNotifyIcon(HWND hWnd)
{
    NOTIFYICONDATAW data = MakeIconData(hWnd, 0);
    return Shell_NotifyIconW(NIM_DELETE, &data) != FALSE;
}

bool SetNotifyIconVersion(HWND hWnd)
{
    NOTIFYICONDATAW data = MakeIconData(hWnd, 0);
    data.uVersion = NOTIFYICON_VERSION_4;
    return Shell_NotifyIconW(NIM_SETVERSION, &data) != FALSE;
}

bool FocusNotifyIcon(HWND hWnd)
{
    NOTIFYICONDATAW data = MakeIconData(hWnd, 0);
    return Shell_NotifyIconW(NIM_SETFOCUS, &data) != FALSE;
}

bool ShowErrorBalloon(HWND hWnd, const std::string& title, const std::string& text)
{
    // Only NIF_INFO is set, so this modify changes the balloon and leaves the icon's image and tip
    // as they are.
    NOTIFYICONDATAW data = MakeIconData(hWnd, NIF_INFO);
    CopyToField(data.szInfoTitle, Cp932ToWide(title).c_str());
    CopyToField(data.szInfo, Cp932ToWide(text).c_str());
    data.uTimeout = BALLOON_TIMEOUT_MS;
    data.dwInfoFlags = NIIF_ERROR;
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

#include "tray/main_wnd_win32.h"

#include <shellapi.h>
#include <windowsx.h>

#include "platform/text_win32.h"
#include "recording/recording_texts.h"
#include "res/resource.h"
#include "tray/about_dlg_win32.h"
#include "tray/notify_icon_win32.h"
#include "tray/tray_icon_retry.h"
#include "tray/tray_texts.h"
#include "ui/dialog_texts.h"
#include "ui/message_box_win32.h"
#include "ui/program_icon_win32.h"
#include "ui/setting_dlg_win32.h"
#include "ui/time_card_dlg_win32.h"

namespace {

HINSTANCE GetProgramInstance()
{
    return GetModuleHandleW(nullptr);
}

// The icon's event from the shell's callback.
TrayEvent ReadTrayEvent(UINT event)
{
    switch (event) {
    case WM_CONTEXTMENU:
        return TrayEvent::ContextMenu;
    case NIN_SELECT:
        return TrayEvent::Select;
    case NIN_KEYSELECT:
        return TrayEvent::KeySelect;
    default:
        return TrayEvent::Other;
    }
}

// The timer that tries the icon again after the shell refused it.
constexpr UINT_PTR kIconRetryTimer = 1;

// Posted by the recording thread when samples start or stop waiting in memory.
constexpr UINT WM_RECORDING_STATE = WM_APP + 1;

}  // namespace

CMainWnd::CMainWnd(CProfileStore& profile, const IClock& clock, CFaultGuard& guard, CAwayState& away)
    : m_hTrayIcon(LoadProgramIcon(IDI_TRAY, SM_CXSMICON)),
      m_hErrorIcon(LoadProgramIcon(IDI_TRAY_ERROR, SM_CXSMICON)),
      m_hMenuTray(LoadMenuW(GetProgramInstance(), MAKEINTRESOURCEW(IDR_MENU_TRAY))),
      m_notifyIcon(m_hTrayIcon, MAIN_WND_TITLE),
      m_profile(profile),
      m_clock(clock),
      m_guard(guard),
      m_awayNotifications(away)
{
}

CMainWnd::~CMainWnd()
{
    if (m_hWnd != nullptr)
        DestroyWindow(m_hWnd);
    if (m_hMenuTray != nullptr)
        DestroyMenu(m_hMenuTray);
    if (m_hTrayIcon != nullptr)
        DestroyIcon(m_hTrayIcon);
    if (m_hErrorIcon != nullptr)
        DestroyIcon(m_hErrorIcon);
}

bool CMainWnd::RegisterWindowClass()
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WindowProcThunk;
    windowClass.hInstance = GetProgramInstance();
    windowClass.lpszClassName = MAIN_WND_CLASS;
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool CMainWnd::Create()
{
    // A tool window has no taskbar button; it is never shown anyway.
    if (CreateWindowExW(WS_EX_TOOLWINDOW, MAIN_WND_CLASS, MAIN_WND_TITLE, WS_MINIMIZE, 0, 0, 0, 0, nullptr,
                        nullptr, GetProgramInstance(), this) == nullptr)
        return false;
    // The icon that the system shows for the window and its dialogs, such as in the task switcher.
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadProgramIcon(IDI_MAIN, SM_CXICON)));
    HideMainWindow();
    UpdateWindow(m_hWnd);
    return true;
}

void CMainWnd::Close()
{
    const HWND hWnd = m_hNotifyWnd;
    if (hWnd != nullptr)
        PostMessageW(hWnd, WM_CLOSE, 0, 0);
}

void CMainWnd::AddTrayIcon()
{
    m_notifyIcon.SetWindow(m_hWnd);
    OnIconStep(m_iconKeeper.Start());
}

void CMainWnd::OnIconStep(TrayIconStep step)
{
    switch (step) {
    case TrayIconStep::Shown:
        m_hNotifyWnd = m_hWnd.load();
        SetNotifyIconVersion(m_hWnd);
        break;
    case TrayIconStep::RetryLater:
        SetTimer(m_hWnd, kIconRetryTimer, m_iconKeeper.RetryDelayMilliseconds(), nullptr);
        break;
    case TrayIconStep::GiveUp:
        CWin32MessageBox().Show(kTrayIconRefusedText, IMessageBox::Buttons::Ok, IMessageBox::Icon::Exclamation);
        SendMessageW(m_hWnd, WM_CLOSE, 0, 0);
        break;
    }
}

void CMainWnd::OnTimer(UINT_PTR id)
{
    if (id != kIconRetryTimer)
        return;
    KillTimer(m_hWnd, kIconRetryTimer);
    OnIconStep(m_iconKeeper.OnRetry());
}

void CMainWnd::ShowBalloon(const std::string& title, const std::string& text)
{
    const HWND hWnd = m_hNotifyWnd;
    if (hWnd != nullptr)
        ShowErrorBalloon(hWnd, title, text);
}

void CMainWnd::ShowRecordingFailed(const LocalTime& since)
{
    SetRecordingFailed(since);
}

void CMainWnd::ClearRecordingFailed()
{
    SetRecordingFailed(std::nullopt);
}

void CMainWnd::SetRecordingFailed(std::optional<LocalTime> since)
{
    {
        const std::lock_guard<std::mutex> lock(m_failedLock);
        m_failedSince = since;
    }
    PostMessageW(m_hWnd, WM_RECORDING_STATE, 0, 0);
}

void CMainWnd::OnRecordingStateChanged()
{
    std::optional<LocalTime> since;
    {
        const std::lock_guard<std::mutex> lock(m_failedLock);
        since = m_failedSince;
    }
    if (since)
        m_notifyIcon.SetLook(m_hErrorIcon, Cp932ToWide(FormatRecordingFailedTip(*since)));
    else
        m_notifyIcon.SetLook(m_hTrayIcon, MAIN_WND_TITLE);
    // An icon not shown yet takes the look when the shell accepts it.
    if (m_hNotifyWnd != nullptr)
        m_notifyIcon.ModifyIcon();
}

void CMainWnd::RemoveTrayIcon()
{
    const HWND hWnd = m_hNotifyWnd.exchange(nullptr);
    if (hWnd != nullptr)
        DeleteNotifyIcon(hWnd);
}

LRESULT CALLBACK CMainWnd::WindowProcThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<CMainWnd*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_hWnd = hWnd;
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<CMainWnd*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(hWnd, message, wParam, lParam);
    LRESULT result = 0;
    self->m_guard.Run([&] { result = self->WindowProc(message, wParam, lParam); });
    return result;
}

LRESULT CMainWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        m_uTaskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
        m_awayNotifications.Register(m_hWnd);
        return 0;
    case WM_TRAYNOTIFY:
        OnTrayNotify(wParam, lParam);
        return 0;
    case WM_MENUSELECT:
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return 0;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_RECORDING_STATE:
        OnRecordingStateChanged();
        return 0;
    case WM_QUERYENDSESSION:
        return OnQueryEndSession(wParam, lParam);
    case WM_WTSSESSION_CHANGE:
        m_awayNotifications.OnSessionChange(wParam);
        return 0;
    case WM_POWERBROADCAST:
        return OnPowerBroadcast(wParam, lParam);
    case WM_ENDSESSION:
        OnEndSession(wParam != FALSE);
        return 0;
    case WM_DESTROY:
        m_awayNotifications.Unregister();
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        RemoveTrayIcon();
        SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
        m_hWnd = nullptr;
        return 0;
    default:
        break;
    }
    if (message == m_uTaskbarCreated && m_uTaskbarCreated != 0) {
        // Mostly a restarted shell that has forgotten every icon, but not always.
        KillTimer(m_hWnd, kIconRetryTimer);
        OnIconStep(m_iconKeeper.OnShellRestarted());
        return 0;
    }
    return DefWindowProcW(m_hWnd, message, wParam, lParam);
}

void CMainWnd::OnTrayNotify(WPARAM anchor, LPARAM event)
{
    // "NOTIFYICONDATAW structure", uVersion and uCallbackMessage: with NOTIFYICON_VERSION_4 the
    // event is in LOWORD(lParam) and the point it happened at in wParam (tray_menu_rule.h says
    // which event does what).
    switch (ChooseTrayAction(ReadTrayEvent(LOWORD(event)))) {
    case TrayAction::OpenMenu:
        OpenTrayMenu({GET_X_LPARAM(anchor), GET_Y_LPARAM(anchor)});
        break;
    case TrayAction::BringDialogForward:
        BringOpenDialogForward();
        break;
    case TrayAction::None:
        break;
    }
}

void CMainWnd::OpenTrayMenu(POINT at)
{
    // The shortcut may have been deleted, made by hand or turned off in Task Manager since: ask
    // each time the menu opens.
    const HMENU popup = GetSubMenu(m_hMenuTray, 0);
    CheckMenuItem(popup, ID_MENU_STARTUP,
                  MF_BYCOMMAND | (IsStartupEntryChecked(m_startupShortcut.ReadState()) ? MF_CHECKED : MF_UNCHECKED));
    // "TrackPopupMenu function (winuser.h)", Remarks: the menu of a notification icon closes when
    // the user clicks elsewhere only if its window is the foreground window, and a benign message
    // posted after it keeps the next menu from closing at once.
    SetForegroundWindow(m_hWnd);
    m_menuFollower = CTrayMenuFollower();
    // The choice comes back here rather than as WM_COMMAND, so that a menu left without one is
    // known.
    const UINT command = static_cast<UINT>(TrackPopupMenu(popup, TPM_RETURNCMD, at.x, at.y, 0, m_hWnd, nullptr));
    PostMessageW(m_hWnd, WM_NULL, 0, 0);
    switch (m_menuFollower.OnClose(command, m_pOpenDialog != nullptr, GetForegroundWindow() == m_hWnd)) {
    case MenuOutcome::RunCommand:
        PostMessageW(m_hWnd, WM_COMMAND, command, 0);
        break;
    case MenuOutcome::BringDialogForward:
        BringOpenDialogForward();
        break;
    case MenuOutcome::FocusNotificationArea:
        // "Shell_NotifyIconW function", NIM_SETFOCUS: the keyboard goes back to the notification
        // area rather than to this hidden window.
        FocusNotifyIcon(m_hWnd);
        break;
    case MenuOutcome::Nothing:
        break;
    }
}

void CMainWnd::OnMenuSelect(UINT item, UINT flags, HMENU menu)
{
    // "WM_MENUSELECT message": flags 0xFFFF with no menu say that the menu has closed.
    m_menuFollower.OnHighlight(item, (flags & MF_MOUSESELECT) != 0, menu == nullptr && flags == 0xFFFF);
}

void CMainWnd::BringOpenDialogForward()
{
    if (m_pOpenDialog == nullptr)
        return;
    const HWND dialog = m_pOpenDialog->GetHwnd();
    // Its taskbar button may have minimized it.
    if (IsIconic(dialog))
        ShowWindow(dialog, SW_RESTORE);
    // "GetLastActivePopup function": the dialog's own question, while one is open, rather than
    // the dialog it holds disabled.
    SetForegroundWindow(GetLastActivePopup(dialog));
}

void CMainWnd::OnCommand(UINT id)
{
    switch (id) {
    case ID_MENU_EXIT:
        OnMenuExit();
        break;
    case ID_MENU_TIMECARD:
        OnMenuTimeCard();
        break;
    case ID_MENU_SETTINGS:
        OnMenuSettings();
        break;
    case ID_MENU_ABOUT:
        OnMenuAbout();
        break;
    case ID_MENU_STARTUP:
        OnMenuStartup();
        break;
    default:
        break;
    }
}

void CMainWnd::OnMenuExit()
{
    // The open dialog's own close routine first, with its question about changes not saved;
    // キャンセル there keeps the program running with the dialog open.
    if (m_pOpenDialog != nullptr && !m_pOpenDialog->RequestClose())
        return;
    PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

INT_PTR CMainWnd::RunMenuDialog(CModalDialog& dlg)
{
    EnableDialogEntries(false);
    m_pOpenDialog = &dlg;
    const INT_PTR result = dlg.DoModal(m_hWnd);
    m_pOpenDialog = nullptr;
    EnableDialogEntries(true);
    HideMainWindow();
    return result;
}

void CMainWnd::OnMenuTimeCard()
{
    if (!m_dialogControls.Load())
        return;
    CWin32MessageBox messages;
    CTimeCardDlgWin32 dlg(m_profile, messages, m_clock, m_guard);
    RunMenuDialog(dlg);
}

void CMainWnd::OnMenuSettings()
{
    if (!m_dialogControls.Load())
        return;
    CWin32MessageBox messages;
    CSettingDlgWin32 dlg(m_profile, messages, m_guard);
    // Any result but 0 may mean new settings (-1: no dialog at all, and reading the interval
    // again costs nothing).
    if (RunMenuDialog(dlg) != 0)
        m_bSettingsChanged = true;
}

void CMainWnd::EnableDialogEntries(bool enable)
{
    const HMENU popup = GetSubMenu(m_hMenuTray, 0);
    const UINT state = MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED);
    EnableMenuItem(popup, ID_MENU_TIMECARD, state);
    EnableMenuItem(popup, ID_MENU_SETTINGS, state);
}

void CMainWnd::OnMenuAbout()
{
    // The menu stays reachable while the About box runs; a second choice brings the open box
    // forward instead of stacking another one on it.
    if (m_pAboutDlg != nullptr) {
        SetFocus(m_pAboutDlg->GetHwnd());
    } else {
        CAboutDlgWin32 dlg(m_guard);
        m_pAboutDlg = &dlg;
        dlg.DoModal(m_hWnd);
        m_pAboutDlg = nullptr;
    }
    HideMainWindow();
}

void CMainWnd::OnMenuStartup()
{
    const StartupEntryChoice choice = ChooseStartupEntry(m_startupShortcut.ReadState());
    if (choice.shortcut != StartupEntryChoice::Shortcut::Keep &&
        !m_startupShortcut.Set(choice.shortcut == StartupEntryChoice::Shortcut::Write)) {
        CWin32MessageBox().Show(kStartupChangeFailedText, IMessageBox::Buttons::Ok, IMessageBox::Icon::Exclamation);
        return;
    }
    if (choice.bSendToSettings) {
        CWin32MessageBox().Show(kStartupTurnedOffText, IMessageBox::Buttons::Ok, IMessageBox::Icon::Exclamation);
        OpenStartupSettings();
    }
}

LRESULT CMainWnd::OnQueryEndSession(WPARAM, LPARAM)
{
    // The log is appended line by line: without changes held in the time card there is nothing
    // to save, and the session may end.
    if (m_pOpenDialog == nullptr || !m_pOpenDialog->HasUnsavedChanges())
        return TRUE;
    // "ShutdownBlockReasonCreate function": Windows names the program and this reason while it
    // holds the end of the session, so the user knows why and can come back to answer.
    ShutdownBlockReasonCreate(m_hWnd, Cp932ToWide(kSessionEndBlockedReason).c_str());
    if (!m_pOpenDialog->RequestClose())
        return FALSE;
    ShutdownBlockReasonDestroy(m_hWnd);
    return TRUE;
}

LRESULT CMainWnd::OnPowerBroadcast(WPARAM event, LPARAM data)
{
    m_awayNotifications.OnPowerBroadcast(event, data);
    return TRUE;
}

void CMainWnd::OnEndSession(bool bEnding)
{
    // Windows ends the process once this returns, also when the user chose to end the session
    // without answering: what the user applied is saved, the previous file kept beside it.
    if (bEnding && m_pOpenDialog != nullptr)
        m_pOpenDialog->SaveAtSessionEnd();
    // The user leaves: the day's last sample, written before the process may end.
    if (bEnding)
        m_awayNotifications.OnSessionEnd();
    ShutdownBlockReasonDestroy(m_hWnd);
}

void CMainWnd::HideMainWindow()
{
    ShowWindow(m_hWnd, SW_MINIMIZE);
    ShowWindow(m_hWnd, SW_HIDE);
}

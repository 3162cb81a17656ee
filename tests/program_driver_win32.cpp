/*
 * Drives a copy of the program from the test process: it copies the built executable into a test
 * folder, starts it, and polls for its windows by process id, class and caption until a shared
 * 30-second deadline. Waits go through WaitUntil, and every send goes through SendWithDeadline, so
 * a hung program fails a test instead of stalling it. The copy's main window is the entry point:
 * commands and tray events are posted to it, and the menus and dialogs they open are then found
 * among the visible top-level windows of the same process. Messages whose arguments are pointers
 * are carried through a buffer allocated inside the target process. CRemoteListView and the
 * tooltip reader use that buffer with the item or tool at its start and the text at offset 1024,
 * then read the answer back.
 */
#include "tests/program_driver_win32.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/text_win32.h"
#include "res/resource.h"
#include "tray/main_wnd_win32.h"
#include "tray/notify_icon_win32.h"

namespace {

// Long enough for a slow Wine start on a busy machine; the waits end as soon as they can.
constexpr DWORD DEADLINE_MS = 30000;
// The pause between two checks of a waited condition, so a 30-second wait makes about 600 checks.
constexpr DWORD POLL_MS = 50;

const wchar_t DIALOG_CLASS[] = L"#32770";
const wchar_t MENU_CLASS[] = L"#32768";

// Carries the filter into the EnumWindows callback and gathers the matching windows, since the
// callback gets only one LPARAM.
struct WindowSearch {
    DWORD processId;
    const wchar_t* className;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    // A window is kept only when all three tests pass: same process, visible, and the exact class
    // name.
    if (processId == search->processId && IsWindowVisible(window) && wcscmp(className, search->className) == 0)
        search->found.push_back(window);
    // Returning TRUE lets the enumeration visit every top-level window, not only the first match.
    return TRUE;
}

BOOL CALLBACK CollectChildText(HWND child, LPARAM param)
{
    // EnumChildWindows also reaches descendants of children, so nested controls are listed too.
    reinterpret_cast<std::vector<std::wstring>*>(param)->push_back(GetWindowTextString(child));
    return TRUE;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition)
{
    // GetTickCount64 does not wrap, so adding the deadline cannot overflow the way a 32-bit tick
    // count could.
    const ULONGLONG deadline = GetTickCount64() + DEADLINE_MS;
    while (!condition()) {
        // One last check after the deadline lets a condition that came true during the final sleep
        // still count as success.
        if (GetTickCount64() > deadline)
            return condition();
        Sleep(POLL_MS);
    }
    return true;
}

std::string GetBesideTestsPath(const std::string& name)
{
    // The tests' paths are code page 932, as the program's are, whatever the ANSI code page.
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::string folder = WideToCp932(path);
    // Cuts the executable's own file name, leaving its folder without a trailing backslash.
    folder.erase(folder.find_last_of('\\'));
    return folder + "\\" + name;
}

CProgramDriver::CProgramDriver(const std::string& folder, const std::string& builtName, const std::string& copyName)
    : m_folder(folder), m_exePath(Cp932ToWide(folder + "\\" + copyName))
{
    // FALSE lets the copy overwrite one left in the folder by an earlier run.
    CopyFileW(Cp932ToWide(GetBesideTestsPath(builtName)).c_str(), m_exePath.c_str(), FALSE);
}

CProgramDriver::CProgramDriver(const std::wstring& folder)
    : m_folder(WideToCp932(folder)), m_exePath(folder + L"\\Tarvelo.exe")
{
    CopyFileW(Cp932ToWide(GetBesideTestsPath("Tarvelo.exe")).c_str(), m_exePath.c_str(), FALSE);
}

CProgramDriver::~CProgramDriver()
{
    // A driver that was never started, or whose start failed, holds null handles and has nothing
    // to end or close.
    if (m_process.hProcess == nullptr)
        return;
    if (IsRunning()) {
        TerminateProcess(m_process.hProcess, 1);
        // TerminateProcess returns before the process has ended; the wait lets it end before the
        // handles are closed.
        WaitForSingleObject(m_process.hProcess, DEADLINE_MS);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

bool CProgramDriver::Start()
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    // Quoting makes the whole path the first argument even when the folder name holds spaces;
    // CreateProcessW may write into this buffer, hence a mutable string.
    std::wstring commandLine = L"\"" + m_exePath + L"\"";
    // The current folder stays the test's: the program must find its INI file beside itself.
    return CreateProcessW(m_exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &m_process) != 0;
}

bool CProgramDriver::StartAndWaitForWindow()
{
    // Short-circuit: when the start fails, no wait is made.
    return Start() && WaitUntil([this] { return FindMainWindow() != nullptr; });
}

bool CProgramDriver::IsRunning() const
{
    // A zero-length wait that times out means the process handle is not yet signalled, so the
    // process is still alive.
    return m_process.hProcess != nullptr && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

bool CProgramDriver::WaitForExit(DWORD& exitCode)
{
    // Fails when the process outlives the deadline, or when there is no handle because the program
    // was never started.
    if (WaitForSingleObject(m_process.hProcess, DEADLINE_MS) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(m_process.hProcess, &exitCode) != 0;
}

HWND CProgramDriver::FindMainWindow() const
{
    // FindWindowW may return another process's window with the same class and title, so the
    // owner's id is checked below.
    const HWND window = FindWindowW(MAIN_WND_CLASS, MAIN_WND_TITLE);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return window != nullptr && processId == ProcessId() ? window : nullptr;
}

std::vector<HWND> CProgramDriver::FindVisibleWindows(const wchar_t* className) const
{
    WindowSearch search{ProcessId(), className, {}};
    // The search lives on this stack frame, which is safe only because EnumWindows runs every
    // callback before returning.
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND CProgramDriver::FindDialog(const std::wstring& caption) const
{
    // Returns the first match in the enumeration's order, which is top-most first.
    for (const HWND dialog : FindVisibleWindows(DIALOG_CLASS)) {
        if (GetWindowTextString(dialog) == caption)
            return dialog;
    }
    return nullptr;
}

HWND CProgramDriver::WaitForDialog(const std::wstring& caption) const
{
    HWND dialog = nullptr;
    // The assignment inside the lambda keeps the last dialog found, so it is returned even though
    // WaitUntil returns only a flag.
    WaitUntil([&] { return (dialog = FindDialog(caption)) != nullptr; });
    return dialog;
}

HWND CProgramDriver::OpenDialog(UINT command, const std::wstring& caption) const
{
    // Posted rather than sent: a send would stay unanswered while a modal dialog opened by the
    // command runs, so WaitForDialog stands in for the reply.
    PostMessageW(FindMainWindow(), WM_COMMAND, command, 0);
    return WaitForDialog(caption);
}

void CProgramDriver::PostTrayEvent(UINT event, POINT at) const
{
    // "NOTIFYICONDATAW structure", uCallbackMessage: the event in LOWORD(lParam) with the icon's
    // id (0) above it, the point in wParam.
    PostMessageW(FindMainWindow(), WM_TRAYNOTIFY, MAKEWPARAM(at.x, at.y), MAKELPARAM(event, 0));
}

HWND CProgramDriver::OpenTrayMenu() const
{
    POINT cursor = {};
    GetCursorPos(&cursor);
    // The release comes first and the context menu second, in the same order the shell sends them
    // for a right click.
    PostTrayEvent(WM_RBUTTONUP, cursor);
    PostTrayEvent(WM_CONTEXTMENU, cursor);
    std::vector<HWND> menus;
    WaitUntil([&] { return !(menus = FindVisibleWindows(MENU_CLASS)).empty(); });
    // When several menus are visible, the first one found is used.
    return menus.empty() ? nullptr : menus[0];
}

bool CProgramDriver::ChooseFromTrayMenu(wchar_t letter) const
{
    // A menu has closed once no visible window of menu class remains in this process.
    const auto isMenuClosed = [this] { return FindVisibleWindows(MENU_CLASS).empty(); };
    const HWND menu = OpenTrayMenu();
    // The menu's loop reads the keyboard messages of the program's thread, whatever their window.
    if (menu == nullptr || !PostMessageW(menu, WM_CHAR, letter, 0) || !WaitUntil(isMenuClosed))
        return false;
    // The chosen command is queued before the menu closes, and the next menu opens only after it
    // has run: once that menu shows, the command has been handled (or its dialog is open).
    const HWND next = OpenTrayMenu();
    return next != nullptr && PostMessageW(next, WM_KEYDOWN, VK_ESCAPE, 0) && WaitUntil(isMenuClosed);
}

std::vector<std::wstring> GetChildTexts(HWND dialog)
{
    std::vector<std::wstring> texts;
    EnumChildWindows(dialog, CollectChildText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

std::wstring GetWindowTextString(HWND window)
{
    wchar_t text[512] = {};
    // Texts longer than 511 characters come back cut; a failed or timed-out send leaves the zeroed
    // buffer, which becomes the empty string.
    SendWithDeadline(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return text;
}

bool SendWithDeadline(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result)
{
    DWORD_PTR ignored = 0;
    // The result always has somewhere to go, so callers that do not need it can pass null.
    return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, DEADLINE_MS,
                               result != nullptr ? result : &ignored) != 0;
}

bool LoadMonthInTimeCard(HWND dialog, const wchar_t* label)
{
    const HWND combo = GetDlgItem(dialog, IDC_COMBO_MONTH);
    DWORD_PTR index = 0;
    // A start index of -1 searches the whole list; CB_ERR is -1, so the unsigned index is cast
    // back to a signed LRESULT before it is compared.
    return SendWithDeadline(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(label),
                            &index) &&
           static_cast<LRESULT>(index) != CB_ERR && SendWithDeadline(combo, CB_SETCURSEL, index, 0) &&
           SendWithDeadline(GetDlgItem(dialog, IDC_BUTTON_LOAD), BM_CLICK, 0, 0);
}

bool ClickOnScreen(POINT point, DWORD down, DWORD up)
{
    if (!SetCursorPos(point.x, point.y))
        return false;
    // The pointer's move goes in the same input as the buttons as well: under Wine the X server
    // may not have taken SetCursorPos's move yet when the buttons arrive, and they would land
    // where the pointer was. "SendInput function": the events are inserted into the input stream
    // in order; "MOUSEINPUT structure": absolute coordinates run from 0 to 65535 over the screen.
    INPUT inputs[3] = {};
    inputs[0].type = INPUT_MOUSE;
    // Maps pixels onto 0 to 65535; on a 1920-pixel-wide screen, x = 959 gives MulDiv(959, 65535,
    // 1919) = 32750, close to the middle.
    inputs[0].mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    inputs[0].mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = down;
    inputs[2].type = INPUT_MOUSE;
    inputs[2].mi.dwFlags = up;
    // SendInput returns how many events it inserted, so anything short of 3 means the click was
    // not delivered whole.
    return SendInput(3, inputs, sizeof(INPUT)) == 3;
}

bool PressKeyIn(HWND window, WORD key)
{
    // "WM_KEYDOWN message", "WM_KEYUP message": a repeat count of 1; the key-up also carries the
    // previous-state and transition bits.
    return PostMessageW(window, WM_KEYDOWN, key, 1) && PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

namespace {

bool CallShellForIcon(HWND window, DWORD message)
{
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = 0;
    // With no flags set, the shell reads only the window and the id, so a modify changes nothing
    // about the icon.
    data.uFlags = 0;
    return Shell_NotifyIconW(message, &data) != 0;
}

}  // namespace

bool HasTrayIcon(HWND window)
{
    return CallShellForIcon(window, NIM_MODIFY);
}

bool DeleteTrayIcon(HWND window)
{
    return CallShellForIcon(window, NIM_DELETE);
}

bool SendDisplayState(HWND window, DWORD state)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    // VM_OPERATION covers the allocation and the release, VM_WRITE the copy; the buffer is only
    // written here, never read back.
    const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    if (process == nullptr)
        return false;
    // The structure ends in a one-byte array; the state is a DWORD in its place.
    BYTE buffer[sizeof(POWERBROADCAST_SETTING) + sizeof(DWORD)] = {};
    auto* setting = reinterpret_cast<POWERBROADCAST_SETTING*>(buffer);
    setting->PowerSetting = GUID_CONSOLE_DISPLAY_STATE;
    setting->DataLength = sizeof state;
    std::memcpy(setting->Data, &state, sizeof state);
    void* remote = VirtualAllocEx(process, nullptr, sizeof buffer, MEM_COMMIT, PAGE_READWRITE);
    const bool sent = remote != nullptr && WriteProcessMemory(process, remote, buffer, sizeof buffer, nullptr) &&
                      SendWithDeadline(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE,
                                       reinterpret_cast<LPARAM>(remote));
    // The buffer is released only after the send has returned, since the window reads the setting
    // while it handles the message.
    if (remote != nullptr)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return sent;
}

void KillRunningPrograms()
{
    // Each pass ends one process whose window is found; the loop stops once no such window
    // remains.
    while (const HWND window = FindWindowW(MAIN_WND_CLASS, MAIN_WND_TITLE)) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
        if (process == nullptr)
            return;
        TerminateProcess(process, 1);
        const bool ended = WaitForSingleObject(process, DEADLINE_MS) == WAIT_OBJECT_0;
        CloseHandle(process);
        if (!ended)
            return;
    }
}

std::string ReadFileBytes(const std::string& path)
{
    // The path goes through a wide string, so names outside the ANSI code page still open; a
    // missing file gives a failed stream and thus an empty string.
    std::ifstream file(std::filesystem::path(Cp932ToWide(path)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

namespace {

// Room for one item and its text, at the start and past the middle of the lent buffer.
constexpr size_t REMOTE_BUFFER_SIZE = 4096;
// The item structure sits in the first 1024 bytes; the text takes the rest, (4096 - 1024) / 2 =
// 1536 wide characters.
constexpr size_t REMOTE_TEXT_OFFSET = 1024;
constexpr int REMOTE_TEXT_CHARS = (REMOTE_BUFFER_SIZE - REMOTE_TEXT_OFFSET) / sizeof(wchar_t);

}  // namespace

CRemoteListView::CRemoteListView(HWND list) : m_hList(list)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(list, &processId);
    // If the process cannot be opened, no buffer is allocated, so IsReady reports false and every
    // remote call fails early.
    m_hProcess = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (m_hProcess != nullptr)
        m_pRemote = VirtualAllocEx(m_hProcess, nullptr, REMOTE_BUFFER_SIZE, MEM_COMMIT, PAGE_READWRITE);
}

CRemoteListView::~CRemoteListView()
{
    // The buffer is released before the process handle is closed, because VirtualFreeEx needs that
    // handle.
    if (m_pRemote != nullptr)
        VirtualFreeEx(m_hProcess, m_pRemote, 0, MEM_RELEASE);
    if (m_hProcess != nullptr)
        CloseHandle(m_hProcess);
}

bool CRemoteListView::Send(UINT message, WPARAM wParam, const void* in, size_t inSize, void* out,
                           size_t outSize) const
{
    DWORD_PTR result = 0;
    // A zero reply counts as failure, which matches messages that return TRUE on success; the
    // buffer is read back only when the caller wants an answer.
    return IsReady() && WriteProcessMemory(m_hProcess, m_pRemote, in, inSize, nullptr) &&
           SendWithDeadline(m_hList, message, wParam, reinterpret_cast<LPARAM>(m_pRemote), &result) &&
           result != 0 && (out == nullptr || ReadProcessMemory(m_hProcess, m_pRemote, out, outSize, nullptr));
}

int CRemoteListView::GetItemCount() const
{
    DWORD_PTR count = 0;
    // -1 stands for a list that did not answer in time, which no real count can be.
    return SendWithDeadline(m_hList, LVM_GETITEMCOUNT, 0, 0, &count) ? static_cast<int>(count) : -1;
}

std::wstring CRemoteListView::GetItemText(int row, int column) const
{
    // The text area starts past the item so that the list writing the text cannot overwrite the
    // structure it is reading.
    auto* remoteText = static_cast<char*>(m_pRemote) + REMOTE_TEXT_OFFSET;
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = reinterpret_cast<wchar_t*>(remoteText);
    item.cchTextMax = REMOTE_TEXT_CHARS;
    // The answer is the text's length, 0 for an empty text: read the buffer whatever it says.
    DWORD_PTR length = 0;
    if (!IsReady() || !WriteProcessMemory(m_hProcess, m_pRemote, &item, sizeof item, nullptr) ||
        !SendWithDeadline(m_hList, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(m_pRemote),
                          &length))
        return L"<unreadable>";
    // The reply is a count of characters without the terminator, so exactly that many wide
    // characters are read back, and nothing for 0.
    std::wstring text(length, L'\0');
    if (length > 0 && !ReadProcessMemory(m_hProcess, remoteText, text.data(), length * sizeof(wchar_t), nullptr))
        return L"<unreadable>";
    return text;
}

bool CRemoteListView::SelectRow(int row) const
{
    LVITEMW state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    DWORD_PTR ignored = 0;
    // Both the selection and the focus bits are in the mask, so both are set together; the
    // selection mark is then set by its own message.
    return Send(LVM_SETITEMSTATE, static_cast<WPARAM>(row), &state, sizeof state, nullptr, 0) &&
           SendWithDeadline(m_hList, LVM_SETSELECTIONMARK, 0, row, &ignored);
}

bool CRemoteListView::ScrollIntoView(int row) const
{
    DWORD_PTR done = 0;
    // FALSE asks for the whole row to be visible, not just part of it; a zero reply counts as
    // failure.
    return SendWithDeadline(m_hList, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE, &done) && done != 0;
}

bool CRemoteListView::GetItemScreenRect(int row, RECT& rect) const
{
    rect = {};
    // LVM_GETITEMRECT takes the kind of rectangle it should return in the left member, so the
    // rectangle travels both ways through the buffer.
    rect.left = LVIR_BOUNDS;
    if (!Send(LVM_GETITEMRECT, static_cast<WPARAM>(row), &rect, sizeof rect, &rect, sizeof rect))
        return false;
    // A RECT is two POINTs in a row, top-left then bottom-right, so both corners move from the
    // list's client coordinates to the screen.
    MapWindowPoints(m_hList, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return true;
}

namespace {

BOOL CALLBACK CollectTooltip(HWND window, LPARAM param)
{
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    // EnumWindows visits top-level windows of every process, so tooltips owned by any program are
    // collected.
    if (wcscmp(className, TOOLTIPS_CLASSW) == 0)
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    return TRUE;
}

// The text of the tooltip's first tool; empty when it has none or it cannot be read.
std::wstring ReadFirstToolText(HWND tooltip)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(tooltip, &processId);
    const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process == nullptr)
        return {};
    auto* remote =
        static_cast<char*>(VirtualAllocEx(process, nullptr, REMOTE_BUFFER_SIZE, MEM_COMMIT, PAGE_READWRITE));
    TTTOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    tool.lpszText = reinterpret_cast<wchar_t*>(remote + REMOTE_TEXT_OFFSET);
    // Fresh pages are zeroed, and the last character is never read back: the text ends within.
    wchar_t text[REMOTE_TEXT_CHARS] = {};
    DWORD_PTR found = 0;
    // Needs VM_READ as well as VM_WRITE, because the tool's text is read back out of the lent
    // buffer.
    const bool read = remote != nullptr && WriteProcessMemory(process, remote, &tool, sizeof tool, nullptr) &&
                      SendWithDeadline(tooltip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(remote), &found) &&
                      found != 0 &&
                      ReadProcessMemory(process, remote + REMOTE_TEXT_OFFSET, text, sizeof text - sizeof text[0],
                                        nullptr);
    if (remote != nullptr)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    // A tooltip with no tools, or one that cannot be read, gives an empty text, but it stays in
    // the list.
    return read ? std::wstring(text) : std::wstring();
}

}  // namespace

std::vector<TooltipText> ReadTooltipTexts()
{
    std::vector<HWND> tooltips;
    EnumWindows(CollectTooltip, reinterpret_cast<LPARAM>(&tooltips));
    std::vector<TooltipText> texts;
    for (const HWND tooltip : tooltips)
        texts.push_back({tooltip, ReadFirstToolText(tooltip)});
    return texts;
}

std::string MakeDayLogPath(const std::string& recordFolder, const SYSTEMTIME& day)
{
    char relative[32];
    // The month appears twice, once in the folder and once in the file name: wYear 2030, wMonth 4,
    // wDay 9 give \data\203004\0409.log, 21 characters, well within the buffer.
    std::snprintf(relative, sizeof relative, "\\data\\%04u%02u\\%02u%02u.log", day.wYear, day.wMonth, day.wMonth,
                  day.wDay);
    return recordFolder + relative;
}

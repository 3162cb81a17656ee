#include "ui/modal_dialog_win32.h"

#include <commctrl.h>

#include <optional>

#include "res/resource.h"
#include "ui/program_icon_win32.h"

namespace {

// A check box with BS_NOTIFY reports a quick second click as BN_DOUBLECLICKED: a click all the same.
std::optional<ControlEvent> EventOfCommand(UINT code)
{
    switch (code) {
    case BN_CLICKED:
    case BN_DOUBLECLICKED: return ControlEvent::Clicked;
    case EN_CHANGE: return ControlEvent::Changed;
    default: return std::nullopt;
    }
}

// "LVN_ITEMCHANGED notification code": sent for any change of an item, its text and a row left
// included; only a row that has just become selected is an event.
bool IsRowNewlySelected(const NMLISTVIEW& change)
{
    return (change.uChanged & LVIF_STATE) != 0 && (change.uNewState & LVIS_SELECTED) != 0 &&
           (change.uOldState & LVIS_SELECTED) == 0;
}

std::optional<ControlEvent> EventOfNotify(const NMHDR& header)
{
    switch (header.code) {
    case NM_CLICK:
    case NM_RCLICK: return ControlEvent::Clicked;
    case DTN_DATETIMECHANGE: return ControlEvent::Changed;
    case LVN_ITEMCHANGED:
        if (IsRowNewlySelected(reinterpret_cast<const NMLISTVIEW&>(header)))
            return ControlEvent::SelectionChanged;
        return std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace

CModalDialog::~CModalDialog()
{
    if (m_hWnd != nullptr && IsWindow(m_hWnd))
        DestroyWindow(m_hWnd);
    // "WM_SETICON message": the window does not free its icons; they go with the dialog's object.
    if (m_hBigIcon != nullptr)
        DestroyIcon(m_hBigIcon);
    if (m_hSmallIcon != nullptr)
        DestroyIcon(m_hSmallIcon);
}

bool CModalDialog::Create(HWND owner)
{
    m_hWnd = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), owner, DialogProc,
                                reinterpret_cast<LPARAM>(this));
    if (m_hWnd == nullptr)
        return false;
    // The program's icon, for the taskbar button and the task switcher of a dialog whose template
    // gives it WS_EX_APPWINDOW; its owner, the hidden tool window, has neither.
    m_hBigIcon = LoadProgramIcon(IDI_MAIN, SM_CXICON);
    m_hSmallIcon = LoadProgramIcon(IDI_MAIN, SM_CXSMICON);
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hBigIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hSmallIcon));
    return true;
}

INT_PTR CModalDialog::DoModal(HWND owner)
{
    if (!Create(owner))
        return -1;
    const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
    if (ownerWasEnabled)
        EnableWindow(owner, FALSE);
    ShowWindow(m_hWnd, SW_SHOW);
    MSG message;
    // The dialog also ends when its window goes away with its owner (the program is closing).
    while (!m_bEnded && IsWindow(m_hWnd)) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // Leave the quit message for the program's own loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (got == -1)
            break;
        bool consumed = false;
        m_guard.Run([&] { consumed = PreTranslateMessage(message); });
        if (!consumed && !IsDialogMessageW(m_hWnd, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // Enable the owner before the dialog goes, so that the focus returns to it.
    if (ownerWasEnabled)
        EnableWindow(owner, TRUE);
    if (IsWindow(m_hWnd))
        DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    return m_bEnded ? m_result : -1;
}

void CModalDialog::EndDialog(int result)
{
    m_bEnded = true;
    m_result = result;
}

bool CModalDialog::RequestClose()
{
    if (m_hWnd == nullptr || m_bEnded)
        return true;
    m_guard.Run([this] { OnControlEvent(IDCANCEL, ControlEvent::Clicked); });
    return m_bEnded;
}

bool CModalDialog::OnNotify(const NMHDR&, LRESULT&)
{
    return false;
}

bool CModalDialog::OnDrawItem(const DRAWITEMSTRUCT&)
{
    return false;
}

bool CModalDialog::PreTranslateMessage(MSG&)
{
    return false;
}

INT_PTR CALLBACK CModalDialog::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(hWnd, DWLP_USER, lParam);
        reinterpret_cast<CModalDialog*>(lParam)->m_hWnd = hWnd;
    }
    auto* dialog = reinterpret_cast<CModalDialog*>(GetWindowLongPtrW(hWnd, DWLP_USER));
    if (dialog == nullptr)
        return FALSE;
    INT_PTR result = FALSE;
    dialog->m_guard.Run([&] { result = dialog->OnMessage(message, wParam, lParam); });
    return result;
}

INT_PTR CModalDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        const bool focusDefault = OnInitDialog();
        m_bInitialised = true;
        return focusDefault ? TRUE : FALSE;
    }
    // Controls notify while the template is being built, before the dialog is ready for it.
    if (!m_bInitialised)
        return FALSE;
    if (message == WM_COMMAND) {
        const std::optional<ControlEvent> event = EventOfCommand(HIWORD(wParam));
        return event && OnControlEvent(LOWORD(wParam), *event) ? TRUE : FALSE;
    }
    if (message == WM_DRAWITEM)
        return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
    if (message == WM_NOTIFY) {
        const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
        LRESULT result = 0;
        if (!OnNotify(header, result)) {
            const std::optional<ControlEvent> event = EventOfNotify(header);
            if (!event || !OnControlEvent(static_cast<int>(header.idFrom), *event))
                return FALSE;
        }
        SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
        return TRUE;
    }
    return FALSE;
}

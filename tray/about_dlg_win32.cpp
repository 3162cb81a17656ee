/*
 * The About box as a modal dialog under the given fault guard, with nothing to set up, closing on
 * OK or cancel.
 */
#include "tray/about_dlg_win32.h"

#include "res/resource.h"

CAboutDlgWin32::CAboutDlgWin32(CFaultGuard& guard) : CModalDialog(IDD_ABOUTBOX, guard)
{
}

bool CAboutDlgWin32::OnInitDialog()
{
    return true;
}

bool CAboutDlgWin32::OnControlEvent(int id, ControlEvent event)
{
    // OK, Enter, Esc and the close box.
    if (event != ControlEvent::Clicked || (id != IDOK && id != IDCANCEL))
        return false;
    EndDialog(id);
    return true;
}

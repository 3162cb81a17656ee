#include "ui/dialog_controls_win32.h"

#include <windows.h>

#include <commctrl.h>

bool CDialogControls::Load()
{
    if (m_bLoaded)
        return true;
    using InitFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const HMODULE library = LoadLibraryW(L"comctl32.dll");
    if (library == nullptr)
        return false;
    const auto init = reinterpret_cast<InitFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
    // The time pickers need the date classes, which the Windows 95 set leaves out.
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    m_bLoaded = init != nullptr && init(&classes);
    return m_bLoaded;
}

/*
 * Maps the caller's buttons and icon onto MessageBoxW flags, shows the box over the active window
 * with the text converted from code page 932, and maps the button pressed back to an Answer.
 */
#include "ui/message_box_win32.h"

#include <windows.h>

#include "platform/text_win32.h"

namespace {

constexpr wchar_t kProgramTitle[] = L"Tarvelo";

}  // namespace

IMessageBox::Answer CWin32MessageBox::Show(const std::string& text, Buttons buttons, Icon icon)
{
    UINT type = MB_OK;
    switch (buttons) {
    case Buttons::Ok: type = MB_OK; break;
    case Buttons::OkCancel: type = MB_OKCANCEL; break;
    case Buttons::YesNo: type = MB_YESNO; break;
    case Buttons::YesNoCancel: type = MB_YESNOCANCEL; break;
    }
    switch (icon) {
    case Icon::None: break;
    case Icon::Question: type |= MB_ICONQUESTION; break;
    case Icon::Exclamation: type |= MB_ICONEXCLAMATION; break;
    case Icon::Error: type |= MB_ICONERROR; break;
    }
    switch (MessageBoxW(GetActiveWindow(), Cp932ToWide(text).c_str(), kProgramTitle, type)) {
    case IDOK: return Answer::Ok;
    case IDYES: return Answer::Yes;
    case IDNO: return Answer::No;
    // IDCANCEL lands here, and so does any other return, such as 0 when the box could not be
    // shown, so a failed box reads as Cancel.
    default: return Answer::Cancel;
    }
}

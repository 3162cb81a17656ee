// The About box: the program's icon, name and version, and OK.
#pragma once

#include "ui/modal_dialog_win32.h"

class CAboutDlgWin32 : public CModalDialog {
public:
    explicit CAboutDlgWin32(CFaultGuard& guard);

protected:
    bool OnInitDialog() override;
    bool OnControlEvent(int id, ControlEvent event) override;
};

// The program's message boxes on Windows: owned by the active window, titled with the program's
// name, and shown through MessageBoxW so that the Japanese texts read right on any display language.
#pragma once

#include "ui/message_box.h"

class CWin32MessageBox : public IMessageBox {
public:
    Answer Show(const std::string& text, Buttons buttons, Icon icon) override;
};

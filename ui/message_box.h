// The program's message boxes as its logic sees them: the caller chooses the buttons and the icon,
// and learns which button was pressed. Texts are code page 932.
#pragma once

#include <string>

class IMessageBox {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Question, Exclamation, Error };
    enum class Answer { Ok, Cancel, Yes, No };
    virtual ~IMessageBox() = default;
    virtual Answer Show(const std::string& text, Buttons buttons, Icon icon) = 0;
};

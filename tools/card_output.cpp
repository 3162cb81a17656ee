#include "tools/card_output.h"

#include "platform/code_page.h"

StreamForm ChooseStreamForm(CardSystem system, bool toConsole, std::optional<CardEncoding> asked)
{
    if (system == CardSystem::kPosix) {
        // Every locale we run in is UTF-8 and every Linux text ends its lines in LF. A terminal
        // would show code page 932 bytes as garbage, so it gets UTF-8 whatever was asked.
        if (!toConsole && asked == CardEncoding::kCp932)
            return {StreamForm::kCp932Bytes, false};
        return {StreamForm::kUtf8Bytes, false};
    }
    // A console shows characters, whatever its code page (437 or 850 on a Western system would
    // turn any bytes of ours into garbage), so an encoding means nothing there. Its lines end as
    // a Windows program's do: the C runtime's text mode writes each LF as CR LF, to a console too
    // ("Text and Binary Mode File I/O").
    if (toConsole)
        return {StreamForm::kConsoleCharacters, true};
    // UTF-8 is asked for by programs (PowerShell, Python, WSL), which take LF, and Excel reads a
    // UTF-8 file without a byte order mark in the ANSI code page anyway: the same bytes as on
    // Linux, and as the tool wrote before code page 932 became the default.
    if (asked == CardEncoding::kUtf8)
        return {StreamForm::kUtf8Bytes, false};
    // What Japanese Excel and Notepad open as they are: the ANSI code page of a Japanese system,
    // Windows line ends.
    return {StreamForm::kCp932Bytes, true};
}

std::string ShapeStreamText(std::string_view text, StreamForm form)
{
    std::string shaped;
    if (form.crlf) {
        // LF is never the second byte of a code page 932 character, so each LF is a line end.
        for (char ch : text) {
            if (ch == '\n')
                shaped += '\r';
            shaped += ch;
        }
    } else {
        shaped = text;
    }
    return form.kind == StreamForm::kUtf8Bytes ? Cp932ToUtf8(shaped) : shaped;
}

#include "tools/console.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/text_win32.h"
#include "tools/console_win32.h"

namespace {

// A console answers GetConsoleMode; a file, a pipe or NUL does not. This is how the
// "WriteConsole function" page says to tell whether output was redirected.
bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// WriteConsoleW and WriteFile may each take less than they were given; the rest goes again.
void WriteCharacters(HANDLE console, std::wstring_view text)
{
    while (!text.empty()) {
        DWORD written = 0;
        if (!WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) || written == 0)
            return;
        text.remove_prefix(written);
    }
}

void WriteBytes(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written == 0)
            return;
        bytes.remove_prefix(written);
    }
}

}  // namespace

bool MakeArgumentTexts(const std::vector<std::wstring>& wide, std::vector<std::string>& args, std::string& errors)
{
    args.clear();
    for (size_t i = 0; i < wide.size(); ++i) {
        // A stand-in ("?", or a look-alike) would name another file than the user typed.
        std::string arg;
        if (!TryWideToCp932(wide[i], arg)) {
            errors = "tarvelo-card: argument " + std::to_string(i + 1) +
                     " holds a character that code page 932 lacks; Tarvelo's files cannot be named with it\n";
            return false;
        }
        args.push_back(std::move(arg));
    }
    return true;
}

bool ReadArguments(int, char**, std::vector<std::string>& args, std::string& errors)
{
    // The memory CommandLineToArgvW gives is freed with one LocalFree ("CommandLineToArgvW
    // function").
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        errors = "tarvelo-card: the command line cannot be read\n";
        return false;
    }
    const std::vector<std::wstring> arguments(wide + (count > 0 ? 1 : 0), wide + count);
    LocalFree(wide);
    return MakeArgumentTexts(arguments, args, errors);
}

std::string ShowPath(const std::string& path) { return path; }

void WriteCardStream(CardStream stream, std::string_view text, std::optional<CardEncoding> asked)
{
    const HANDLE handle = GetStdHandle(stream == CardStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    const StreamForm form = ChooseStreamForm(CardSystem::kWindows, IsConsole(handle), asked);
    const std::string shaped = ShapeStreamText(text, form);
    if (form.kind == StreamForm::kConsoleCharacters)
        WriteCharacters(handle, Cp932ToWide(shaped));
    else
        WriteBytes(handle, shaped);
}

#include "recording/screen_saver.h"

#include <cctype>

#include "platform/mbstring.h"

bool IsScreenSaverExecutablePath(std::string_view executablePath)
{
    constexpr std::string_view kExtension = ".scr";
    const size_t separator = ReverseFindMultiByte(executablePath, '\\');
    const std::string_view name =
        separator == std::string_view::npos ? executablePath : executablePath.substr(separator + 1);
    if (name.size() < kExtension.size())
        return false;
    // The dot must start a character: after a lone lead byte it would be that character's second
    // byte. The letters after it are then single-byte characters too.
    const size_t dot = name.size() - kExtension.size();
    if (FindMultiByte(name, ".", dot) != dot)
        return false;
    for (size_t i = 1; i < kExtension.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[dot + i])) != kExtension[i])
            return false;
    }
    return true;
}

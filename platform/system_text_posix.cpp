#include "platform/system_text_posix.h"

#include <algorithm>

#include "platform/iconv_posix.h"
#include "platform/mbstring.h"

bool MakeSystemPath(const std::string& path, std::string& systemPath)
{
    std::string slashed = path;
    for (size_t pos = 0; (pos = FindMultiByte(slashed, "\\", pos)) != std::string::npos; ++pos)
        slashed[pos] = '/';
    // Code page 932 keeps ASCII as it is: most paths need no converter at all.
    if (std::all_of(slashed.begin(), slashed.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
        systemPath = std::move(slashed);
        return true;
    }
    std::string converted;
    if (!ConvertEncoding("UTF-8", "CP932", slashed, converted))
        return false;
    systemPath = std::move(converted);
    return true;
}

bool MakeProgramText(std::string_view systemText, std::string& text)
{
    std::string converted;
    if (!ConvertEncoding("CP932", "UTF-8", systemText, converted))
        return false;
    text = std::move(converted);
    return true;
}

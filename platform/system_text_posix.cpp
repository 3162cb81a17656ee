#include "platform/system_text_posix.h"

#include <algorithm>

#include "platform/iconv_posix.h"
#include "platform/mbstring.h"

bool MakeSystemPath(const std::string& path, std::string& systemPath)
{
    // Code page 932 keeps ASCII as it is, and an ASCII path has no double-byte character whose
    // second byte could be a backslash: most paths need neither the walk over characters nor the
    // converter.
    if (std::all_of(path.begin(), path.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
        systemPath = path;
        std::replace(systemPath.begin(), systemPath.end(), '\\', '/');
        return true;
    }
    std::string slashed = path;
    for (size_t pos = 0; (pos = FindMultiByte(slashed, "\\", pos)) != std::string::npos; ++pos)
        slashed[pos] = '/';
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

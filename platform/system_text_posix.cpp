#include "platform/system_text_posix.h"

#include <iconv.h>

#include "platform/mbstring.h"

namespace {

// The whole text or nothing: a byte that does not convert fails the conversion.
bool ConvertText(const char* to, const char* from, std::string_view text, std::string& result)
{
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string converted(text.size() * 4, '\0');  // UTF-8 takes at most 3 bytes per CP932 byte
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* out = converted.data();
    size_t outLeft = converted.size();
    const bool whole = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
    iconv_close(converter);
    if (!whole)
        return false;
    converted.resize(converted.size() - outLeft);
    result = std::move(converted);
    return true;
}

}  // namespace

bool MakeSystemPath(const std::string& path, std::string& systemPath)
{
    std::string slashed = path;
    for (size_t pos = 0; (pos = FindMultiByte(slashed, "\\", pos)) != std::string::npos; ++pos)
        slashed[pos] = '/';
    return ConvertText("UTF-8", "CP932", slashed, systemPath);
}

bool MakeProgramText(std::string_view systemText, std::string& text)
{
    return ConvertText("CP932", "UTF-8", systemText, text);
}

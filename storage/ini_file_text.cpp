#include "storage/ini_file_text.h"

#include "platform/code_page.h"
#include "storage/ini_text.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool HasUtf8Mark(std::string_view bytes)
{
    return bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
}

}  // namespace

std::string DecodeIniText(std::string_view bytes)
{
    if (HasUtf8Mark(bytes))
        return Utf8ToCp932(bytes.substr(kUtf8Mark.size()));
    if (IsUtf8Text(bytes))
        return Utf8ToCp932(bytes);
    return std::string(bytes);
}

std::string SetIniFileValue(std::string_view bytes, std::string_view section, std::string_view key,
                            std::string_view value)
{
    // Edited in its own encoding rather than converted as a whole, so that characters of the
    // file that code page 932 cannot hold (in a comment, say) survive the write.
    if (HasUtf8Mark(bytes)) {
        return std::string(kUtf8Mark) + SetProfileValue(bytes.substr(kUtf8Mark.size()), Cp932ToUtf8(section),
                                                        Cp932ToUtf8(key), Cp932ToUtf8(value));
    }
    if (IsUtf8Text(bytes))
        return SetProfileValue(bytes, Cp932ToUtf8(section), Cp932ToUtf8(key), Cp932ToUtf8(value));
    return SetProfileValue(bytes, section, key, value);
}

#include "platform/code_page.h"

#include <iconv.h>

#include <cerrno>

namespace {

bool IsUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// fromUtf8: a character that cannot be converted is skipped whole, with its continuation bytes.
std::string Convert(const char* to, const char* from, bool fromUtf8, std::string_view text)
{
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::string(text);
    std::string result;
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
        result.append(buffer, static_cast<size_t>(out - buffer));
        if (converted == static_cast<size_t>(-1) && errno != E2BIG) {
            // A byte that starts no character here, a character the target cannot hold (the
            // whole sequence is skipped then), or a cut character at the end.
            result += '?';
            size_t skip = 1;
            while (fromUtf8 && skip < inLeft && IsUtf8Continuation(in[skip]))
                ++skip;
            in += skip;
            inLeft -= skip;
        }
    }
    iconv_close(converter);
    return result;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view text)
{
    return Convert("UTF-8", "CP932", false, text);
}

std::string Utf8ToCp932(std::string_view text)
{
    return Convert("CP932", "UTF-8", true, text);
}

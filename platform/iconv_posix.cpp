/*
 * Runs text through an iconv converter in rounds of a 1024-byte output buffer, appending each
 * round's output to result. A full buffer only starts another round. Any other failure writes "?"
 * and skips at least one input byte, so the loop always moves forward until the input is used up.
 */
#include "platform/iconv_posix.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

bool IsUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

bool ConvertEncoding(const char* to, const char* from, std::string_view text, std::string& result)
{
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        result = std::string(text);
        return false;
    }
    const bool fromUtf8 = std::strcmp(from, "UTF-8") == 0;
    bool whole = true;
    result.clear();
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
        result.append(buffer, static_cast<size_t>(out - buffer));
        if (converted == static_cast<size_t>(-1) && errno != E2BIG) {
            whole = false;
            result += '?';
            size_t skip = 1;
            // From UTF-8, the skip also takes the broken character's continuation bytes, so one
            // character gives one "?".
            while (fromUtf8 && skip < inLeft && IsUtf8Continuation(in[skip]))
                ++skip;
            in += skip;
            inLeft -= skip;
        }
    }
    iconv_close(converter);
    return whole;
}

/*
 * Converts between code page 932 and UTF-8 by naming the target encoding and then the source to
 * ConvertEncoding.
 */
#include "platform/code_page.h"

#include "platform/iconv_posix.h"

std::string Cp932ToUtf8(std::string_view text)
{
    std::string utf8;
    ConvertEncoding("UTF-8", "CP932", text, utf8);
    return utf8;
}

std::string Utf8ToCp932(std::string_view text)
{
    std::string cp932;
    ConvertEncoding("CP932", "UTF-8", text, cp932);
    return cp932;
}

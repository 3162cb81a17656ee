/*
 * Converts through UTF-16: each direction widens the text from its source code page, then narrows
 * it to the target.
 */
#include "platform/code_page.h"

#include <windows.h>

#include "platform/text_win32.h"

std::string Cp932ToUtf8(std::string_view text)
{
    return WideToMultiByte(CP_UTF8, Cp932ToWide(text));
}

std::string Utf8ToCp932(std::string_view text)
{
    return WideToCp932(MultiByteToWide(CP_UTF8, text));
}

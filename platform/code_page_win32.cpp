#include "platform/code_page.h"

#include <windows.h>

#include "platform/text_win32.h"

namespace {

std::wstring Utf8ToWide(std::string_view text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string WideToUtf8(std::wstring_view text)
{
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view text)
{
    return WideToUtf8(Cp932ToWide(text));
}

std::string Utf8ToCp932(std::string_view text)
{
    return WideToCp932(Utf8ToWide(text));
}

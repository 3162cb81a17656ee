#include "platform/text_win32.h"

#include <windows.h>

std::wstring MultiByteToWide(unsigned codePage, std::string_view text)
{
    if (text.empty())
        return std::wstring();
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string WideToMultiByte(unsigned codePage, std::wstring_view text)
{
    if (text.empty())
        return std::string();
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::string();
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

bool TryCp932ToWide(std::string_view text, std::wstring& wide)
{
    wide.clear();
    if (text.empty())
        return true;
    // "MultiByteToWideChar function": with MB_ERR_INVALID_CHARS it fails on a byte that forms
    // no character instead of putting the default character in its place.
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0)
        return false;
    wide.resize(static_cast<size_t>(length));
    return MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length) == length;
}

bool TryWideToCp932(std::wstring_view text, std::string& narrow)
{
    narrow.clear();
    if (text.empty())
        return true;
    // "WideCharToMultiByte function": WC_NO_BEST_FIT_CHARS turns a character without a form of
    // its own into the default character rather than a look-alike, and the used-default flag
    // tells that this happened.
    const int size = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    const int length =
        WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr, 0, nullptr, &usedDefault);
    if (length <= 0 || usedDefault)
        return false;
    narrow.resize(static_cast<size_t>(length));
    return WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, text.data(), size, narrow.data(), length, nullptr,
                               &usedDefault) == length &&
           !usedDefault;
}

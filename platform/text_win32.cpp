#include "platform/text_win32.h"

#include <windows.h>

namespace {

// One conversion each way for both kinds below; flags say whether a character without a form of
// its own fails or becomes the code page's default. usedDefault, where given, tells that the
// default went in ("WideCharToMultiByte function": it must be null for UTF-8).
bool ConvertToWide(unsigned codePage, DWORD flags, std::string_view text, std::wstring& wide)
{
    wide.clear();
    if (text.empty())
        return true;
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
    if (length <= 0)
        return false;
    wide.resize(static_cast<size_t>(length));
    return MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), length) == length;
}

bool ConvertToMultiByte(unsigned codePage, DWORD flags, std::wstring_view text, std::string& narrow, BOOL* usedDefault)
{
    narrow.clear();
    if (text.empty())
        return true;
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, nullptr, usedDefault);
    if (length <= 0)
        return false;
    narrow.resize(static_cast<size_t>(length));
    return WideCharToMultiByte(codePage, flags, text.data(), size, narrow.data(), length, nullptr, usedDefault) ==
           length;
}

}  // namespace

std::wstring MultiByteToWide(unsigned codePage, std::string_view text)
{
    std::wstring wide;
    if (!ConvertToWide(codePage, 0, text, wide))
        wide.clear();
    return wide;
}

std::string WideToMultiByte(unsigned codePage, std::wstring_view text)
{
    std::string narrow;
    if (!ConvertToMultiByte(codePage, 0, text, narrow, nullptr))
        narrow.clear();
    return narrow;
}

bool TryCp932ToWide(std::string_view text, std::wstring& wide)
{
    // "MultiByteToWideChar function": with MB_ERR_INVALID_CHARS it fails on a byte that forms
    // no character instead of putting the default character in its place.
    return ConvertToWide(932, MB_ERR_INVALID_CHARS, text, wide);
}

bool TryWideToCp932(std::wstring_view text, std::string& narrow)
{
    // "WideCharToMultiByte function": WC_NO_BEST_FIT_CHARS turns a character without a form of
    // its own into the default character rather than a look-alike, and the used-default flag
    // tells that this happened.
    BOOL usedDefault = FALSE;
    return ConvertToMultiByte(932, WC_NO_BEST_FIT_CHARS, text, narrow, &usedDefault) && !usedDefault;
}

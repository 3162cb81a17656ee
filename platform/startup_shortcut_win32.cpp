#include "platform/startup_shortcut_win32.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

constexpr wchar_t kLinkName[] = L"Tarvelo.lnk";

// COM for the length of one call: the shell link lives no longer, and the caller need not know.
class CComScope {
public:
    CComScope() : m_bOk(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~CComScope()
    {
        if (m_bOk)
            CoUninitialize();
    }
    CComScope(const CComScope&) = delete;
    CComScope& operator=(const CComScope&) = delete;

    bool IsOk() const { return m_bOk; }

private:
    bool m_bOk;
};

// Releases a COM interface when the scope ends.
template <typename T>
class CComRef {
public:
    CComRef() = default;
    ~CComRef()
    {
        if (m_p != nullptr)
            m_p->Release();
    }
    CComRef(const CComRef&) = delete;
    CComRef& operator=(const CComRef&) = delete;

    T* operator->() const { return m_p; }
    T** operator&() { return &m_p; }
    T* Get() const { return m_p; }

private:
    T* m_p = nullptr;
};

// Empty when the user has no Startup folder: nothing is then written anywhere else.
std::wstring GetStartupLinkPath()
{
    PWSTR folder = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Startup, KF_FLAG_CREATE, nullptr, &folder)))
        result = std::wstring(folder) + L"\\" + kLinkName;
    CoTaskMemFree(folder);
    return result;
}

std::wstring GetRunningExecutable()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return L"";
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring GetFolderOf(const std::wstring& path)
{
    const size_t separator = path.find_last_of(L'\\');
    return separator == std::wstring::npos ? L"" : path.substr(0, separator);
}

bool CreateShellLink(CComRef<IShellLinkW>& link)
{
    return SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                      reinterpret_cast<void**>(&link)));
}

}  // namespace

CStartupShortcut::CStartupShortcut()
    : CStartupShortcut(GetStartupLinkPath(), GetRunningExecutable())
{
}

CStartupShortcut::CStartupShortcut(std::wstring linkPath, std::wstring targetPath)
    : m_linkPath(std::move(linkPath)), m_targetPath(std::move(targetPath))
{
}

bool CStartupShortcut::IsSet() const
{
    if (GetFileAttributesW(m_linkPath.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    CComScope com;
    CComRef<IShellLinkW> link;
    CComRef<IPersistFile> file;
    if (!com.IsOk() || !CreateShellLink(link) ||
        FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) ||
        FAILED(file->Load(m_linkPath.c_str(), STGM_READ)))
        return false;
    wchar_t target[MAX_PATH * 4] = {};
    // The raw path, as stored: no search for a target that has moved.
    if (link->GetPath(target, ARRAYSIZE(target), nullptr, SLGP_RAWPATH) != S_OK)
        return false;
    // Paths on Windows compare without regard to case.
    return CompareStringOrdinal(target, -1, m_targetPath.c_str(), -1, TRUE) == CSTR_EQUAL;
}

bool CStartupShortcut::Set(bool set) const
{
    if (!set)
        return m_linkPath.empty() || DeleteFileW(m_linkPath.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
    CComScope com;
    CComRef<IShellLinkW> link;
    CComRef<IPersistFile> file;
    // Started from its own folder, as a double-click in Explorer starts it.
    return com.IsOk() && !m_linkPath.empty() && !m_targetPath.empty() && CreateShellLink(link) &&
           SUCCEEDED(link->SetPath(m_targetPath.c_str())) &&
           SUCCEEDED(link->SetWorkingDirectory(GetFolderOf(m_targetPath).c_str())) &&
           SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
           SUCCEEDED(file->Save(m_linkPath.c_str(), TRUE));
}

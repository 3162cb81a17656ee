#include "platform/startup_shortcut_win32.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shellapi.h>
#include <shobjidl.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr wchar_t kLinkName[] = L"Tarvelo.lnk";

// Where Task Manager's Startup tab and Settings ▸ Apps ▸ Startup keep, for each shortcut of the
// user's Startup folder, whether Windows opens it at sign-in: a binary value named after the
// shortcut's file (its format is read in IsTurnedOffByWindows).
constexpr wchar_t kStartupApprovedKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\StartupFolder";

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

std::wstring GetFileNameOf(const std::wstring& path)
{
    const size_t separator = path.find_last_of(L'\\');
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

// The value's bytes; none when it is missing or not binary. "RegGetValueW function": with no
// buffer it gives the size the value needs.
std::optional<std::vector<std::uint8_t>> ReadStartupApproval(const std::wstring& linkName)
{
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kStartupApprovedKey, linkName.c_str(), RRF_RT_REG_BINARY, nullptr, nullptr,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(size);
    if (RegGetValueW(HKEY_CURRENT_USER, kStartupApprovedKey, linkName.c_str(), RRF_RT_REG_BINARY, nullptr,
                     bytes.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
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

StartupEntryState CStartupShortcut::ReadState() const
{
    return {ReadTarget(), IsTurnedOffByWindows(ReadStartupApproval(GetFileNameOf(m_linkPath)))};
}

StartupShortcutTarget CStartupShortcut::ReadTarget() const
{
    if (m_linkPath.empty() || GetFileAttributesW(m_linkPath.c_str()) == INVALID_FILE_ATTRIBUTES)
        return StartupShortcutTarget::Missing;
    CComScope com;
    CComRef<IShellLinkW> link;
    CComRef<IPersistFile> file;
    wchar_t target[MAX_PATH * 4] = {};
    // The raw path, as stored: no search for a target that has moved. A file that does not load
    // as a shortcut leads elsewhere too: writing the shortcut replaces it.
    if (!com.IsOk() || !CreateShellLink(link) ||
        FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) ||
        FAILED(file->Load(m_linkPath.c_str(), STGM_READ)) ||
        link->GetPath(target, ARRAYSIZE(target), nullptr, SLGP_RAWPATH) != S_OK)
        return StartupShortcutTarget::Elsewhere;
    // Paths on Windows compare without regard to case.
    return CompareStringOrdinal(target, -1, m_targetPath.c_str(), -1, TRUE) == CSTR_EQUAL
               ? StartupShortcutTarget::ThisProgram
               : StartupShortcutTarget::Elsewhere;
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

void OpenStartupSettings()
{
    // "Launch the Windows Settings app": ms-settings:startupapps is Apps ▸ Startup. No error box of
    // the shell's own: the program has said where the page is. "ShellExecuteExW function",
    // Remarks: COM first, as the handler of a URI may be a COM object.
    CComScope com;
    SHELLEXECUTEINFOW execute = {};
    execute.cbSize = sizeof execute;
    execute.fMask = SEE_MASK_FLAG_NO_UI;
    execute.lpVerb = L"open";
    execute.lpFile = L"ms-settings:startupapps";
    execute.nShow = SW_SHOWNORMAL;
    ShellExecuteExW(&execute);
}

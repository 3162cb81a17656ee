#include "platform/file_system.h"

#include <windows.h>

#include "platform/read_to_end.h"
#include "platform/text_win32.h"

namespace {

// The path as the W functions take it. The program's paths are code page 932 whatever the
// system's ANSI code page is (1252 on a Western system locale, 65001 with the "Unicode UTF-8"
// option), so they are converted here with code page 932 and never handed to the A functions.
// A path with a byte that forms no character becomes the empty path, which names no file.
std::wstring ToSystemPath(const std::string& path)
{
    std::wstring wide;
    if (!TryCp932ToWide(path, wide))
        wide.clear();
    return wide;
}

// Closes the handle when the scope ends.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle()
    {
        if (IsOpen())
            CloseHandle(m_handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE Get() const { return m_handle; }
    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

// ReadFile and WriteFile take at most a DWORD's worth of bytes; a gigabyte at a time is as good.
DWORD ClampToOneCall(size_t bytes)
{
    constexpr DWORD kMostBytesPerCall = 0x40000000;
    return bytes > kMostBytesPerCall ? kMostBytesPerCall : static_cast<DWORD>(bytes);
}

bool WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = ClampToOneCall(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool ReadAll(HANDLE file, std::string& contents)
{
    return ReadToEnd(contents, [file](char* buffer, size_t room) -> long long {
        DWORD got = 0;
        if (!ReadFile(file, buffer, ClampToOneCall(room), &got, nullptr))
            return -1;
        return got;
    });
}

}  // namespace

bool CanNamePath(const std::string& path)
{
    std::wstring wide;
    return TryCp932ToWide(path, wide);
}

bool PathExists(const std::string& path)
{
    return !path.empty() && GetFileAttributesW(ToSystemPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FolderExists(const std::string& path)
{
    const DWORD attributes =
        path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(ToSystemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CreateFolder(const std::string& path)
{
    return CreateDirectoryW(ToSystemPath(path).c_str(), nullptr) != 0;
}

bool AppendToFile(const std::string& path, std::string_view bytes)
{
    // FILE_SHARE_READ lets others read while the line is written and keeps out every other
    // writer, so the end found here stays the end; an exclusive reader makes this open fail.
    // Write access rather than append-only access, so that this handle can cut off a write that
    // stopped part-way: a second handle for that would be refused by this one's share mode.
    FileHandle file(CreateFileW(ToSystemPath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        return false;
    const LARGE_INTEGER zero = {};
    LARGE_INTEGER end;
    if (!SetFilePointerEx(file.Get(), zero, &end, FILE_END))
        return false;
    if (WriteAll(file.Get(), bytes))
        return true;
    // Leave no torn line behind: the retry writes the whole line again.
    if (SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN))
        SetEndOfFile(file.Get());
    return false;
}

CExclusiveFile::~CExclusiveFile()
{
    if (m_handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

bool CExclusiveFile::Open(const std::string& path)
{
    if (m_handle != -1)
        return false;
    // Share mode 0: nobody else may have the file open, and nobody can open it meanwhile.
    const HANDLE file = CreateFileW(ToSystemPath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    m_handle = reinterpret_cast<std::intptr_t>(file);
    return true;
}

bool CExclusiveFile::ReadAll(std::string& contents)
{
    return m_handle != -1 && ::ReadAll(reinterpret_cast<HANDLE>(m_handle), contents);
}

bool ReadWholeFile(const std::string& path, std::string& contents)
{
    FileHandle file(CreateFileW(ToSystemPath(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.IsOpen() && ReadAll(file.Get(), contents);
}

bool ReplaceFileContents(const std::string& path, std::string_view contents)
{
    const std::wstring target = ToSystemPath(path);
    if (target.empty())
        return false;  // the temporary file would not be beside it
    const std::wstring temporary = target + L".tmp";
    bool written = false;
    {
        FileHandle file(
            CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        written = file.IsOpen() && WriteAll(file.Get(), contents) && FlushFileBuffers(file.Get());
    }
    if (written) {
        // MoveFileExW replaces in one step (ReplaceFile is delete-then-move under Wine); "MoveFileExW
        // function (winbase.h)": with MOVEFILE_WRITE_THROUGH it returns only once the move is on
        // the disk. A virus scanner or an indexer may hold the original for a moment: try again
        // briefly.
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return true;
            const DWORD error = GetLastError();
            if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)
                break;
            Sleep(50);
        }
    }
    DeleteFileW(temporary.c_str());
    return false;
}

std::vector<std::string> ListFolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    const std::wstring native = ToSystemPath(folder);
    if (native.empty())
        return names;
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((native + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = entry.cFileName;
        std::string programName;
        // A name code page 932 cannot write is one the program could not open again.
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && name != L"." && name != L".." &&
            TryWideToCp932(name, programName))
            names.push_back(programName);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return names;
}

bool DeleteFilePath(const std::string& path)
{
    return DeleteFileW(ToSystemPath(path).c_str()) != 0;
}

std::string GetExecutablePath()
{
    // "GetModuleFileNameW function": a path that does not fit is cut short, and the result is
    // then the buffer's size. The longest path Windows gives (32767 characters) always fits, so
    // a path too long for the program is seen as what it is, not cut into another folder's.
    std::wstring buffer(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0 || length >= buffer.size())
        return std::string();
    buffer.resize(length);
    // A folder whose name code page 932 cannot write could not be named again: no path at all,
    // rather than one with "?" in it.
    std::string path;
    if (!TryWideToCp932(buffer, path))
        return std::string();
    return path;
}

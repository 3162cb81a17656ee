#include "storage/profile_store.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "storage/ini_file_text.h"
#include "storage/ini_text.h"
#include "platform/file_system.h"

namespace {

// One lock for every store in the process: two stores may name the same file.
std::mutex g_profileLock;

// Another program (a virus scanner, an editor saving) may hold the file for a moment.
constexpr int kReadTries = 5;
constexpr unsigned kReadRetryDelayMilliseconds = 200;

// The program's pause before a read retry: nothing ends it early.
class CSleepingWait : public IWait {
public:
    WaitEnd Wait(unsigned milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return WaitEnd::Elapsed;
    }
};

CSleepingWait g_sleepingWait;

// A missing file reads as one without keys. False when the file exists but stays unreadable.
bool ReadIniText(const std::string& path, IWait& retryWait, std::string& text)
{
    std::string bytes;
    for (int attempt = 1; !ReadWholeFile(path, bytes); ++attempt) {
        if (!PathExists(path)) {
            bytes.clear();
            break;
        }
        if (attempt == kReadTries)
            return false;
        retryWait.Wait(kReadRetryDelayMilliseconds);
    }
    text = DecodeIniText(bytes);
    return true;
}

}  // namespace

CProfileStore::CProfileStore(std::string iniPath) : CProfileStore(std::move(iniPath), g_sleepingWait) {}

CProfileStore CProfileStore::ReadOnce() const
{
    CProfileStore held(m_path, *m_pReadRetryWait);
    std::string text;
    held.m_heldText = ReadText(text, held.m_heldReadable);
    return held;
}

const std::string& CProfileStore::ReadText(std::string& buffer, bool& readable) const
{
    if (m_heldText) {
        readable = m_heldReadable;
        return *m_heldText;
    }
    std::lock_guard<std::mutex> hold(g_profileLock);
    readable = ReadIniText(m_path, *m_pReadRetryWait, buffer);
    return buffer;
}

bool CProfileStore::TryReadString(std::string_view section, std::string_view key, std::string_view fallback,
                                  std::string& value) const
{
    std::string buffer;
    bool readable = true;
    const std::optional<std::string> found = FindProfileValue(ReadText(buffer, readable), section, key);
    value = found ? *found : std::string(fallback);
    return readable;
}

bool CProfileStore::TryReadInt(std::string_view section, std::string_view key, int fallback, int& value) const
{
    std::string buffer;
    bool readable = true;
    value = ReadProfileInt(ReadText(buffer, readable), section, key, fallback);
    return readable;
}

std::string CProfileStore::ReadString(std::string_view section, std::string_view key,
                                      std::string_view fallback) const
{
    std::string value;
    TryReadString(section, key, fallback, value);
    return value;
}

int CProfileStore::ReadInt(std::string_view section, std::string_view key, int fallback) const
{
    int value = fallback;
    TryReadInt(section, key, fallback, value);
    return value;
}

bool CProfileStore::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    // A line break in a value would start a new line of the file, and a NUL would cut it.
    if (m_heldText || value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        return false;
    std::lock_guard<std::mutex> hold(g_profileLock);
    std::string text;
    // A file that exists but cannot be read now (held by another program) must not be replaced
    // by one that holds only this key.
    if (!ReadWholeFile(m_path, text) && PathExists(m_path))
        return false;
    return ReplaceFileContents(m_path, SetIniFileValue(text, section, key, value));
}

bool CProfileStore::WriteInt(std::string_view section, std::string_view key, int value)
{
    return WriteString(section, key, std::to_string(value));
}

std::string MakeProfilePath(const std::string& executablePath)
{
    const std::string stem = executablePath.size() >= 3 ? executablePath.substr(0, executablePath.size() - 3)
                                                         : std::string();
    return stem + "ini";
}

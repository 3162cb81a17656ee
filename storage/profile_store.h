// The settings file: one INI file, read anew on every call so that a value changed by the other
// thread or by hand is seen at once. (The methods are not named after the Windows profile
// functions, whose names windows.h turns into macros.) A write replaces the whole file in one step, so a crash
// never leaves it half-written; each read-modify-write holds a lock shared by the whole process,
// because the recording thread and the dialogs write the same file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/wait.h"

class CProfileStore {
public:
    // A store whose read retry pauses for real, as the program's stores do.
    explicit CProfileStore(std::string iniPath);
    // A store that pauses through the given wait before it reads an unreadable file again.
    CProfileStore(std::string iniPath, IWait& readRetryWait)
        : m_path(std::move(iniPath)), m_pReadRetryWait(&readRetryWait)
    {
    }

    const std::string& GetPath() const { return m_path; }

    // A store for reading several keys that belong together: it reads the file now, once, and
    // answers every read from that text, so a key changed meanwhile is not seen. It never
    // writes: its writes fail and leave the file alone.
    CProfileStore ReadOnce() const;

    // The value, or the fallback when the key is missing. False when the file exists but could
    // not be read even after a brief retry (another program holds it): the value is then unknown,
    // which is not the same as missing, and the fallback must not be stored over it.
    bool TryReadString(std::string_view section, std::string_view key, std::string_view fallback,
                       std::string& value) const;
    bool TryReadInt(std::string_view section, std::string_view key, int fallback, int& value) const;
    // The same, for callers to whom an unreadable file is as good as a missing key.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    int ReadInt(std::string_view section, std::string_view key, int fallback) const;

    // False when the file could not be written; the old file then stays as it was.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteInt(std::string_view section, std::string_view key, int value);

private:
    // The file's text, decoded, read into buffer; readable is false when the file exists but
    // stays unreadable. A store made by ReadOnce gives the text it holds, with no read and no copy.
    const std::string& ReadText(std::string& buffer, bool& readable) const;

    std::string m_path;
    IWait* m_pReadRetryWait;
    std::optional<std::string> m_heldText;  // only in a store made by ReadOnce
    bool m_heldReadable = true;
};

// The INI file of an executable: its path with "ini" in place of the last three characters.
std::string MakeProfilePath(const std::string& executablePath);

/*
 * Reads and writes the program's settings through a CProfileStore. Getters read with TryRead*,
 * hand out the default without writing when the file cannot be read, and store the default when
 * the value is empty, missing or negative. The Read* variants use plain reads and never write.
 * Times travel as the first two and last two characters of the stored text, and SetWorkTime writes
 * them back with a colon between.
 */
#include "settings/settings.h"

#include "platform/file_system.h"
#include "platform/mbstring.h"

namespace {

// At most three are removed: a stored "C:\Work" followed by four backslashes comes back with one.
constexpr int kMaxTrailingBackslashes = 3;

bool IsOnlyBackslashes(std::string_view text)
{
    // True for an empty text too, so an empty stored folder takes the same path as one of
    // backslashes alone.
    return text.find_first_not_of('\\') == std::string_view::npos;
}

std::string FirstTwoAndLastTwo(std::string_view text)
{
    const std::string_view first = text.substr(0, 2);
    // A text shorter than two characters is used whole on both sides, so the halves overlap: "9"
    // gives "99" and "12" gives "1212".
    const std::string_view last = text.size() >= 2 ? text.substr(text.size() - 2) : text;
    return std::string(first) + std::string(last);
}

std::string GetWorkTime(CProfileStore& profile, const char* key, const char* fallback)
{
    std::string value;
    // A failed read hands out the default without writing, so an INI that exists but cannot be
    // read is not written over.
    if (!profile.TryReadString(DEFAULT, key, "", value))
        return FirstTwoAndLastTwo(fallback);
    // A missing key also lands here, as the read defaults to an empty text.
    if (value.empty()) {
        value = fallback;
        profile.WriteString(DEFAULT, key, value);
    }
    return FirstTwoAndLastTwo(value);
}

// What GetWorkTime gives, without storing the fallback; an unreadable file gives it too.
std::string ReadWorkTime(const CProfileStore& profile, const char* key, const char* fallback)
{
    const std::string value = profile.ReadString(DEFAULT, key, "");
    return FirstTwoAndLastTwo(value.empty() ? fallback : value);
}

void SetWorkTime(CProfileStore& profile, const char* key, std::string_view time)
{
    const std::string digits = FirstTwoAndLastTwo(time);
    const std::string text = digits.substr(0, 2) + ":" + digits.substr(2);
    profile.WriteString(DEFAULT, key, text);
}

int GetNonNegativeSetting(CProfileStore& profile, const char* section, const char* key, int fallback)
{
    int value = -1;
    if (!profile.TryReadInt(section, key, -1, value))
        return fallback;
    if (value >= 0)
        return value;
    // The result of the write is ignored: when it fails, the default still serves for this call.
    profile.WriteInt(section, key, fallback);
    return fallback;
}

}  // namespace

std::optional<std::string> ReadStoredRecordPath(const CProfileStore& profile)
{
    std::string value;
    if (!profile.TryReadString(SETTING, RECORD_PATH, "", value))
        return std::nullopt;
    // A value of backslashes alone names no folder.
    if (IsOnlyBackslashes(value))
        return std::string();
    // EndsWithBackslash is used rather than a byte test: the tests expect a folder whose last byte
    // is the second byte of a double-byte character to keep it.
    for (int i = 0; i < kMaxTrailingBackslashes && EndsWithBackslash(value); ++i)
        value.pop_back();
    return value;
}

std::string GetExecutableFolder(const std::string& executablePath)
{
    const size_t separator = ReverseFindMultiByte(executablePath, '\\');
    return separator == std::string::npos ? std::string() : executablePath.substr(0, separator);
}

std::optional<std::string> ReadRecordPath(CProfileStore& profile)
{
    std::optional<std::string> value = ReadStoredRecordPath(profile);
    // An unreadable file (nullopt) and a set folder pass through unchanged; only an empty result
    // is replaced and stored. The stored text is not rewritten when trailing backslashes were
    // dropped.
    if (!value || !value->empty())
        return value;
    *value = GetExecutableFolder(GetExecutablePath());
    SetRecordPath(profile, *value);
    return value;
}

void SetRecordPath(CProfileStore& profile, const std::string& folder)
{
    profile.WriteString(SETTING, RECORD_PATH, folder);
}

std::string GetWorkStart(CProfileStore& profile)
{
    return GetWorkTime(profile, WORK_START_HHMM, WORK_START_DEFAULT);
}

std::string GetWorkEnd(CProfileStore& profile)
{
    return GetWorkTime(profile, WORK_END_HHMM, WORK_END_DEFAULT);
}

std::string ReadWorkStart(const CProfileStore& profile)
{
    return ReadWorkTime(profile, WORK_START_HHMM, WORK_START_DEFAULT);
}

std::string ReadWorkEnd(const CProfileStore& profile)
{
    return ReadWorkTime(profile, WORK_END_HHMM, WORK_END_DEFAULT);
}

void SetWorkStart(CProfileStore& profile, std::string_view time)
{
    SetWorkTime(profile, WORK_START_HHMM, time);
}

void SetWorkEnd(CProfileStore& profile, std::string_view time)
{
    SetWorkTime(profile, WORK_END_HHMM, time);
}

int GetInterval(CProfileStore& profile)
{
    return GetNonNegativeSetting(profile, SETTING, INTERVAL, 5);
}

int GetBreakMinutes(CProfileStore& profile)
{
    return GetNonNegativeSetting(profile, DEFAULT, BREAK_MINUTES, BREAK_MINUTES_DEFAULT);
}

int ReadBreakMinutes(const CProfileStore& profile)
{
    const int value = profile.ReadInt(DEFAULT, BREAK_MINUTES, -1);
    // Same rule as GetNonNegativeSetting: the read's default of -1 marks a missing value.
    return value >= 0 ? value : BREAK_MINUTES_DEFAULT;
}

int GetShowThisMonth(CProfileStore& profile)
{
    return GetNonNegativeSetting(profile, SETTING, SHOW_THIS_MONTH, 0);
}

COleDateTime ParseClockTimeOr(std::string_view stored, std::string_view fallback)
{
    const COleDateTime time = ParseClockTime(stored);
    // "930" parses as 09:30 and is kept; "25:00" or "07:60" give the fallback's time.
    return time.IsValid() ? time : ParseClockTime(fallback);
}

#include "timecard/time_card_file.h"

#include <cstdio>

#include "platform/atoi_text.h"
#include "platform/file_system.h"
#include "timecard/field_text.h"

namespace {

constexpr size_t kFieldCount = 8;
// Three digits keep the names in order; a thousandth damaged read of one month is not expected.
constexpr int kMaxBackups = 999;

}  // namespace

bool ParseCardLine(std::string_view line, TimeCardLine& result)
{
    const std::vector<std::string_view> fields = SplitString(line, '\t');
    if (fields.size() != kFieldCount)
        return false;
    const std::vector<std::string_view> date = SplitString(fields[0], '/');
    if (date.size() != 3)
        return false;
    result.year = ReadAtoi(date[0]);
    result.month = ReadAtoi(date[1]);
    result.day = ReadAtoi(date[2]);
    for (size_t text = 0; text < result.texts.size(); ++text)
        result.texts[text] = fields[text + 1];
    return true;
}

std::string FormatCardLine(const TimeCardLine& line)
{
    char date[32];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", line.year, line.month, line.day);
    std::string text = date;
    for (const std::string& field : line.texts) {
        text += '\t';
        text += MakeFieldText(field);
    }
    text += "\r\n";
    return text;
}

std::string MakeBackupPath(const std::string& path, int generation)
{
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%03d.bak", generation);
    return path + suffix;
}

bool KeepBackup(const std::string& path)
{
    if (!PathExists(path))
        return true;
    std::string content;
    if (!ReadWholeFile(path, content))
        return false;
    // The next number after the newest copy, even when an older one was deleted, so that the
    // names keep sorting by age.
    int newest = 0;
    for (int generation = 1; generation <= kMaxBackups; ++generation) {
        const std::string backup = MakeBackupPath(path, generation);
        if (!PathExists(backup))
            continue;
        newest = generation;
        std::string kept;
        if (ReadWholeFile(backup, kept) && kept == content)
            return true;
    }
    return newest < kMaxBackups && ReplaceFileContents(MakeBackupPath(path, newest + 1), content);
}

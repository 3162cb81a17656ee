/*
 * Lists the month folders under the record folder's data folder as labels made from their names,
 * newest first.
 */
#include "ui/month_folders.h"

#include <algorithm>

#include "platform/atoi_text.h"
#include "platform/file_system.h"
#include "timecard/month_label.h"

bool IsMonthFolderName(std::string_view name)
{
    // The whole name must read as at least 1 and its last two characters as 1 to 12; e.g. 200813
    // fails on 13.
    if (name.size() != 6 || ReadAtoi(name) < 1)
        return false;
    const int month = ReadAtoi(name.substr(4));
    return month >= 1 && month <= 12;
}

std::vector<std::string> ListMonthLabels(const std::string& recordFolder)
{
    std::vector<std::string> names = ListFolderNames(recordFolder + "\\data");
    names.erase(std::remove_if(names.begin(), names.end(), [](const std::string& name) { return !IsMonthFolderName(name); }),
                names.end());
    // Descending by text, so 200807 comes before 200712.
    std::sort(names.begin(), names.end(), std::greater<>());
    std::vector<std::string> labels;
    for (const std::string& name : names)
        labels.push_back(MakeMonthLabel(name));
    return labels;
}

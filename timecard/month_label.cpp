#include "timecard/month_label.h"

#include "platform/atoi_text.h"

namespace {

const char* const kWeekdayNames[] = {"日", "月", "火", "水", "木", "金", "土"};

// A month or a day, 1 to 31, as two digits.
void AppendTwoDigits(std::string& text, int number)
{
    text += static_cast<char>('0' + number / 10);
    text += static_cast<char>('0' + number % 10);
}

}  // namespace

std::string MakeMonthLabel(std::string_view folderName)
{
    const std::string_view year = folderName.substr(0, 4);
    const std::string_view month = folderName.substr(folderName.size() < 2 ? 0 : folderName.size() - 2);
    return std::string(year) + "年" + std::string(month) + "月";
}

YearMonth ReadMonthLabel(std::string_view label)
{
    YearMonth result;
    result.year = ReadAtoi(label.substr(0, 4));
    if (label.size() > 6)
        result.month = ReadAtoi(label.substr(6, 2));
    return result;
}

std::string FormatDayLabel(int month, int day, int dayOfWeek)
{
    const char* name = dayOfWeek >= 1 && dayOfWeek <= 7 ? kWeekdayNames[dayOfWeek - 1] : "";
    // Put together by hand: a month's labels through snprintf took a good part of its load.
    std::string label;
    AppendTwoDigits(label, month);
    label += "月";
    AppendTwoDigits(label, day);
    label += "日(";
    label += name;
    label += ')';
    return label;
}

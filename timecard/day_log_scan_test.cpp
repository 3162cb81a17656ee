#include "timecard/day_log_scan.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// startup, start, stop and end: the earliest and latest record, and of the active ones.
using Times = std::array<std::string, 4>;

std::string TextOf(ClockKey key)
{
    if (key == kNoTime)
        return std::string();
    return {static_cast<char>(key >> 24), static_cast<char>(key >> 16), static_cast<char>(key >> 8),
            static_cast<char>(key)};
}

Times ScanTimes(const std::string& log)
{
    const DayLogTimes times = ScanDayLog(log);
    if (times.all.IsEmpty())
        return Times{};
    const bool active = !times.active.IsEmpty();
    return {TextOf(times.all.earliest), active ? TextOf(times.active.earliest) : "",
            active ? TextOf(times.active.latest) : "", TextOf(times.all.latest)};
}

// Lines as the recorder writes them, one a minute from hour:minute.
std::string RecorderLines(int hour, int minute, int count, char letter)
{
    std::string lines;
    for (int i = 0; i < count; ++i, ++minute) {
        char line[16];
        std::snprintf(line, sizeof line, "%02d%02d%c\r\n", hour + minute / 60, minute % 60, letter);
        lines += line;
    }
    return lines;
}

}  // namespace

// Long logs, whose lines are mostly sixteen at a time in the recorder's form: every other line
// among them, wherever it stands, is taken by the same rule as in a short log.
TEST(DayLogScanTest, OneOtherLineAmongTheRecordersLinesIsTakenByTheLineRule)
{
    const struct {
        const char* line;  // put among 47 of the recorder's lines from 1200S on, before a last 1300A
        Times times;
    } cases[] = {
        {"0000S\r\n", {"0000", "1300", "1300", "1300"}},
        {"2359S\r\n", {"1200", "1300", "1300", "2359"}},
        {"0000A\r\n", {"0000", "0000", "1300", "1300"}},     // another letter among them
        {"2359A\r\n", {"1200", "1300", "2359", "2359"}},
        {"1930S\n", {"1200", "1300", "1300", "1930"}},        // LF alone ends a line too
        {"0900\r\r\n", {"0900", "1300", "1300", "1300"}},     // the fifth character a CR
        {"2400S\r\n", {"1200", "1300", "1300", "1300"}},
        {"2959S\r\n", {"1200", "1300", "1300", "1300"}},
        {"3000S\r\n", {"1200", "1300", "1300", "1300"}},
        {"0960S\r\n", {"1200", "1300", "1300", "1300"}},
        {"09:0S\r\n", {"1200", "1300", "1300", "1300"}},      // a colon is the byte after 9
        {"09/0S\r\n", {"1200", "1300", "1300", "1300"}},      // a slash the one before 0
        {"0\xf0" "00S\r\n", {"1200", "1300", "1300", "1300"}},
        {"0900\n\r\n", {"1200", "1300", "1300", "1300"}},     // four characters, then an empty line
        {"0900S \r\n", {"1200", "1300", "1300", "1300"}},
        {"0900S\r \n", {"1200", "1300", "1300", "1300"}},
        {"0900S\r\r", {"1200", "1300", "1300", "1300"}},      // joins the next line
        {"0900SS\n", {"1200", "1300", "1300", "1300"}},
        {"09000S\r\n", {"1200", "1300", "1300", "1300"}},
        {"900S\r\n", {"1200", "1300", "1300", "1300"}},
        {"\r\n", {"1200", "1300", "1300", "1300"}},
    };
    for (const auto& c : cases) {
        // The first line of a group of sixteen, one within it, and its last.
        for (int at : {16, 21, 31}) {
            const std::string log = RecorderLines(12, 0, at, 'S') + c.line + RecorderLines(12, 0, 47 - at, 'S') +
                                    RecorderLines(13, 0, 1, 'A');
            EXPECT_EQ(ScanTimes(log), c.times) << c.line << " at line " << at;
        }
    }
}

TEST(DayLogScanTest, TheRecordersLinesCountInAnyOrderWithAnyLetter)
{
    std::string backwards;
    for (int hour = 23; hour >= 0; --hour)
        backwards += RecorderLines(hour, 0, 60, 'A');
    std::string changing;  // the letter changes in the middle of a group of sixteen
    for (int hour = 8; hour < 20; ++hour)
        changing += RecorderLines(hour, 0, 29, 'S') + RecorderLines(hour, 29, 31, 'A');
    const struct {
        const char* name;
        std::string log;
        Times times;
    } cases[] = {
        {"a day", RecorderLines(0, 0, 480, 'S') + RecorderLines(8, 0, 720, 'A') + RecorderLines(20, 0, 240, 'S'),
         {"0000", "0800", "1959", "2359"}},
        {"backwards", backwards, {"0000", "0000", "2359", "2359"}},
        {"changing letters", changing, {"0800", "0829", "1959", "1959"}},
        {"extremes in the middle", RecorderLines(10, 0, 20, 'A') + "0001A\r\n2358A\r\n" + RecorderLines(10, 0, 20, 'A'),
         {"0001", "0001", "2358", "2358"}},
        {"a LF for a letter", RecorderLines(9, 0, 16, 'S') + RecorderLines(10, 0, 16, '\n'), {"0900", "", "", "0915"}},
        {"lower-case letters", RecorderLines(9, 0, 40, 'a'), {"0900", "", "", "0939"}},
        {"a CR for a letter", RecorderLines(9, 0, 16, '\r') + "0930A\n",
         {"0900", "0930", "0930", "0930"}},
        {"no line end at the end", RecorderLines(9, 0, 32, 'S') + "1000A", {"0900", "1000", "1000", "1000"}},
        // its last line is 0915S CR: six characters
        {"one byte short of sixteen lines", RecorderLines(9, 0, 16, 'S').substr(0, 111), {"0900", "", "", "0914"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScanTimes(c.log), c.times) << c.name;
}

TEST(DayLogScanTest, ALogWithoutRecordsHasNoTimes)
{
    for (const std::string& log : {std::string(), std::string(200, '\n'), std::string(224, '0'),
                                  std::string(112, 'A'), RecorderLines(9, 0, 32, '\n')}) {
        EXPECT_EQ(ScanTimes(log), Times{}) << log;
    }
}

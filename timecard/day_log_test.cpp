#include "timecard/day_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <string>

#include "platform/clock_text.h"

namespace {

// startup, start, stop and end: the earliest and latest record, and of the active ones.
using Times = std::array<std::string, 4>;

Times Summarize(const std::string& log)
{
    const DayLogTimes times = SummarizeDayLog(log);
    return {times.startup, times.start, times.stop, times.end};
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

TEST(DayLog, DerivesTheFourTimesFromTheRecords)
{
    const struct {
        const char* log;
        Times times;
    } cases[] = {
        {"0855S\r\n0900A\r\n1230A\r\n1800S\r\n", {"08:55", "09:00", "12:30", "18:00"}},
        {"0855S\n0900A\n1230A\n1800S\n", {"08:55", "09:00", "12:30", "18:00"}},
        {"0800S\r\n1700S\r\n", {"08:00", "", "", "17:00"}},
        {"0900A\r\n1800A\r\n0800S\r\n", {"08:00", "09:00", "18:00", "18:00"}},
        {"930A\r\n\r\n09300A\r\n", {"", "", "", ""}},
        {"9999A\r\n", {"", "", "", ""}},
        {"", {"", "", "", ""}},
        {"12:3A\r\n0800S\r\n", {"08:00", "", "", "08:00"}},
        {"0900a\r\n1000s\r\n", {"09:00", "", "", "10:00"}},
        {"0930A\r\n0945A", {"09:30", "09:30", "09:45", "09:45"}},  // the last line needs no line end
        {"0900A\r\r\n1000A\r\n", {"10:00", "10:00", "10:00", "10:00"}},  // 0900A CR is six characters
        {"0900A\r\n9999S\r\n", {"09:00", "09:00", "09:00", "09:00"}},
        {"0000A\r\n2359A\r\n", {"00:00", "00:00", "23:59", "23:59"}},
        {"0900\r\r\n", {"09:00", "", "", "09:00"}},  // five characters, the fifth a CR
        {"09\n00\r\n1000A\n", {"10:00", "10:00", "10:00", "10:00"}},
        {"0000A\r\n2359A\r\n2359S\n", {"00:00", "00:00", "23:59", "23:59"}},  // the ends of the day count
    };
    for (const auto& c : cases)
        EXPECT_EQ(Summarize(c.log), c.times) << c.log;
}

TEST(DayLog, ALineCountsOnlyWhenItsFirstFourCharactersAreAClockTime)
{
    // Each log holds one line that is not a record and the recorder's 1000S: only 1000 counts.
    const char* const notTimes[] = {" -12A", "-012A", "12:3A", " 930A", "+930A", "12 3A", "2400A",
                                    "0960A", "9999A", "0x10A", "１２A"};
    for (const char* line : notTimes)
        EXPECT_EQ(Summarize(std::string(line) + "\r\n1000S\r\n"), (Times{"10:00", "", "", "10:00"})) << line;
}

// Long logs of the recorder's lines: every other line among them, wherever it stands, is taken by
// the same rule as in a short log.
TEST(DayLog, OneOtherLineAmongTheRecordersLinesIsTakenByTheLineRule)
{
    const struct {
        const char* line;  // put among 47 of the recorder's lines from 1200S on, before a last 1300A
        Times times;
    } cases[] = {
        {"0000S\r\n", {"00:00", "13:00", "13:00", "13:00"}},
        {"2359S\r\n", {"12:00", "13:00", "13:00", "23:59"}},
        {"0000A\r\n", {"00:00", "00:00", "13:00", "13:00"}},     // another letter among them
        {"2359A\r\n", {"12:00", "13:00", "23:59", "23:59"}},
        {"1930S\n", {"12:00", "13:00", "13:00", "19:30"}},        // LF alone ends a line too
        {"0900\r\r\n", {"09:00", "13:00", "13:00", "13:00"}},     // the fifth character a CR
        {"2400S\r\n", {"12:00", "13:00", "13:00", "13:00"}},
        {"2959S\r\n", {"12:00", "13:00", "13:00", "13:00"}},
        {"3000S\r\n", {"12:00", "13:00", "13:00", "13:00"}},
        {"0960S\r\n", {"12:00", "13:00", "13:00", "13:00"}},
        {"09:0S\r\n", {"12:00", "13:00", "13:00", "13:00"}},      // a colon is the byte after 9
        {"09/0S\r\n", {"12:00", "13:00", "13:00", "13:00"}},      // a slash the one before 0
        {"0\xf0" "00S\r\n", {"12:00", "13:00", "13:00", "13:00"}},
        {"0900\n\r\n", {"12:00", "13:00", "13:00", "13:00"}},     // four characters, then an empty line
        {"0900S \r\n", {"12:00", "13:00", "13:00", "13:00"}},
        {"0900S\r \n", {"12:00", "13:00", "13:00", "13:00"}},
        {"0900S\r\r", {"12:00", "13:00", "13:00", "13:00"}},      // joins the next line
        {"0900SS\n", {"12:00", "13:00", "13:00", "13:00"}},
        {"09000S\r\n", {"12:00", "13:00", "13:00", "13:00"}},
        {"900S\r\n", {"12:00", "13:00", "13:00", "13:00"}},
        {"\r\n", {"12:00", "13:00", "13:00", "13:00"}},
    };
    for (const auto& c : cases) {
        for (int at : {16, 21, 31}) {
            const std::string log = RecorderLines(12, 0, at, 'S') + c.line + RecorderLines(12, 0, 47 - at, 'S') +
                                    RecorderLines(13, 0, 1, 'A');
            EXPECT_EQ(Summarize(log), c.times) << c.line << " at line " << at;
        }
    }
}

TEST(DayLog, TheRecordersLinesCountInAnyOrderWithAnyLetter)
{
    std::string backwards;
    for (int hour = 23; hour >= 0; --hour)
        backwards += RecorderLines(hour, 0, 60, 'A');
    std::string changing;  // the letter changes every half hour or so
    for (int hour = 8; hour < 20; ++hour)
        changing += RecorderLines(hour, 0, 29, 'S') + RecorderLines(hour, 29, 31, 'A');
    const struct {
        const char* name;
        std::string log;
        Times times;
    } cases[] = {
        {"a day", RecorderLines(0, 0, 480, 'S') + RecorderLines(8, 0, 720, 'A') + RecorderLines(20, 0, 240, 'S'),
         {"00:00", "08:00", "19:59", "23:59"}},
        {"backwards", backwards, {"00:00", "00:00", "23:59", "23:59"}},
        {"changing letters", changing, {"08:00", "08:29", "19:59", "19:59"}},
        {"extremes in the middle", RecorderLines(10, 0, 20, 'A') + "0001A\r\n2358A\r\n" + RecorderLines(10, 0, 20, 'A'),
         {"00:01", "00:01", "23:58", "23:58"}},
        {"a LF for a letter", RecorderLines(9, 0, 16, 'S') + RecorderLines(10, 0, 16, '\n'), {"09:00", "", "", "09:15"}},
        {"lower-case letters", RecorderLines(9, 0, 40, 'a'), {"09:00", "", "", "09:39"}},
        {"a CR for a letter", RecorderLines(9, 0, 16, '\r') + "0930A\n", {"09:00", "09:30", "09:30", "09:30"}},
        {"no line end at the end", RecorderLines(9, 0, 32, 'S') + "1000A", {"09:00", "10:00", "10:00", "10:00"}},
        // its last line is 0915S CR: six characters
        {"one byte short of sixteen lines", RecorderLines(9, 0, 16, 'S').substr(0, 111), {"09:00", "", "", "09:14"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Summarize(c.log), c.times) << c.name;
}

TEST(DayLog, ALogWithoutRecordsHasNoTimes)
{
    for (const std::string& log : {std::string(), std::string(200, '\n'), std::string(224, '0'),
                                  std::string(112, 'A'), RecorderLines(9, 0, 32, '\n')}) {
        EXPECT_EQ(Summarize(log), Times{}) << log;
    }
}

// Sixteen of the recorder's lines, minute after minute from 09:58, with one line's time set back
// (the clock was put back): by a minute, or by hours to 00:05, at every place. The earliest and
// latest are still the day's, wherever the time goes back.
TEST(DayLog, ATimeThatGoesBackAnywhereStillGivesTheDaysExtremes)
{
    constexpr int kFirst = 9 * 60 + 58;
    constexpr int kLines = 16;
    const auto format = FormatClockMinutes;  // "HH:MM"
    for (int back = 1; back < kLines; ++back) {
        for (const int setTo : {kFirst + back - 2, 5}) {  // a minute before the line above; 00:05
            std::string log;
            int earliest = kFirst;
            int latest = kFirst;
            for (int line = 0; line < kLines; ++line) {
                const int minutes = line == back ? setTo : kFirst + line;
                earliest = std::min(earliest, minutes);
                latest = std::max(latest, minutes);
                log += format(minutes).erase(2, 1) + "A\r\n";
            }
            EXPECT_EQ(Summarize(log), (Times{format(earliest), format(earliest), format(latest), format(latest)}))
                << "line " << back << " set to " << format(setTo);
        }
    }
}

#include "timecard/holidays.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

constexpr int kFirstYear = 1948;
constexpr int kLastYear = 2150;

enum DayRule { FIXED_DAY, NTH_MONDAY, VERNAL_EQUINOX, AUTUMNAL_EQUINOX };

struct HolidayRule {
    const char* name;
    int firstYear;
    int lastYear;
    int month;
    DayRule rule;
    int value;  // the day for FIXED_DAY, which Monday for NTH_MONDAY
};

// Every national holiday as the act had it, one line per period of a rule; a holiday renamed or
// moved to another day ends one line and starts the next.
const HolidayRule kRules[] = {
    {"元日", 1949, kLastYear, 1, FIXED_DAY, 1},
    {"成人の日", 1949, 1999, 1, FIXED_DAY, 15},
    {"成人の日", 2000, kLastYear, 1, NTH_MONDAY, 2},
    {"建国記念の日", 1967, kLastYear, 2, FIXED_DAY, 11},
    {"天皇誕生日", 2020, kLastYear, 2, FIXED_DAY, 23},
    {"春分の日", 1949, kLastYear, 3, VERNAL_EQUINOX, 0},
    {"天皇誕生日", 1949, 1988, 4, FIXED_DAY, 29},
    {"みどりの日", 1989, 2006, 4, FIXED_DAY, 29},
    {"昭和の日", 2007, kLastYear, 4, FIXED_DAY, 29},
    {"憲法記念日", 1949, kLastYear, 5, FIXED_DAY, 3},
    {"みどりの日", 2007, kLastYear, 5, FIXED_DAY, 4},
    {"こどもの日", 1949, kLastYear, 5, FIXED_DAY, 5},
    {"海の日", 1996, 2002, 7, FIXED_DAY, 20},
    {"海の日", 2003, kLastYear, 7, NTH_MONDAY, 3},
    {"山の日", 2016, kLastYear, 8, FIXED_DAY, 11},
    {"敬老の日", 1966, 2002, 9, FIXED_DAY, 15},
    {"敬老の日", 2003, kLastYear, 9, NTH_MONDAY, 3},
    {"秋分の日", 1948, kLastYear, 9, AUTUMNAL_EQUINOX, 0},
    {"体育の日", 1966, 1999, 10, FIXED_DAY, 10},
    {"体育の日", 2000, 2019, 10, NTH_MONDAY, 2},
    {"スポーツの日", 2020, kLastYear, 10, NTH_MONDAY, 2},
    {"文化の日", 1948, kLastYear, 11, FIXED_DAY, 3},
    {"勤労感謝の日", 1948, kLastYear, 11, FIXED_DAY, 23},
    {"天皇誕生日", 1989, 2018, 12, FIXED_DAY, 23},
};

struct DatedHoliday {
    int year;
    int month;
    int day;
    const char* name;
};

// Days that a law of their own made holidays. They count as national holidays for the substitute
// and in-between rules: the enthronement day of 2019 is what made 4/30 and 5/2 holidays.
const DatedHoliday kOneOffDays[] = {
    {1959, 4, 10, "皇太子明仁親王の結婚の儀"},
    {1989, 2, 24, "昭和天皇の大喪の礼"},
    {1990, 11, 12, "即位礼正殿の儀"},
    {1993, 6, 9, "皇太子徳仁親王の結婚の儀"},
    {2019, 5, 1, "即位の日"},
    {2019, 10, 22, "即位礼正殿の儀"},
};

// The Tokyo games moved three holidays in 2020 and again in 2021; each date replaces its rule's
// day in that year.
const DatedHoliday kMovedDays[] = {
    {2020, 7, 23, "海の日"},
    {2020, 7, 24, "スポーツの日"},
    {2020, 8, 10, "山の日"},
    {2021, 7, 22, "海の日"},
    {2021, 7, 23, "スポーツの日"},
    {2021, 8, 8, "山の日"},
};

const char kRestDayName[] = "休日";

// Days since 1970-01-01 in the Gregorian calendar (H. Hinnant's days_from_civil).
constexpr int MakeSerialDay(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of MakeSerialDay, month and day only (civil_from_days).
std::pair<int, int> GetMonthDay(int serial)
{
    const int z = serial + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {month, day};
}

// 0 = Sunday to 6 = Saturday; 1970-01-01 was a Thursday.
int GetWeekday(int serial)
{
    return ((serial % 7) + 11) % 7;
}

// The substitute holiday starts with the amendment of 1973-04-12; the day between two holidays
// with that of 1985-12-27; both took their present form on 2007-01-01.
constexpr int kSubstituteFrom = MakeSerialDay(1973, 4, 12);
constexpr int kInBetweenFrom = MakeSerialDay(1985, 12, 27);
constexpr int kPresentRulesFrom = MakeSerialDay(2007, 1, 1);

int FloorDiv(int value, int divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// The constants of the equinox formula for the years up to lastYear.
struct EquinoxPeriod {
    int lastYear;
    double vernal;
    double autumnal;
};
constexpr EquinoxPeriod kPeriods[] = {
    {1979, 20.8357, 23.2588},
    {2099, 20.8431, 23.2488},
    {kLastYear, 21.8510, 24.2488},
};

// The day of March or September of the equinox, by the formula published with the almanac: the
// constant of the year's period, the tropical year's excess over 365 days, less the leap days.
int GetEquinoxDay(int year, DayRule rule)
{
    const EquinoxPeriod* period = kPeriods;
    while (year > period->lastYear)
        ++period;
    const double base = rule == VERNAL_EQUINOX ? period->vernal : period->autumnal;
    return static_cast<int>(std::floor(base + 0.242194 * (year - 1980))) - FloorDiv(year - 1980, 4);
}

int GetNthMonday(int year, int month, int nth)
{
    const int firstWeekday = GetWeekday(MakeSerialDay(year, month, 1));
    const int firstMonday = 1 + (8 - firstWeekday) % 7;
    return firstMonday + 7 * (nth - 1);
}

int GetRuleDay(const HolidayRule& rule, int year)
{
    switch (rule.rule) {
    case FIXED_DAY:
        return rule.value;
    case NTH_MONDAY:
        return GetNthMonday(year, rule.month, rule.value);
    case VERNAL_EQUINOX:
    case AUTUMNAL_EQUINOX:
        return GetEquinoxDay(year, rule.rule);
    }
    return rule.value;
}

struct SerialHoliday {
    int serial;
    const char* name;
    bool operator<(const SerialHoliday& other) const { return serial < other.serial; }
};

// The days the act names, one-off days included, in date order.
std::vector<SerialHoliday> ListNationalHolidays(int year)
{
    std::vector<SerialHoliday> holidays;
    for (const HolidayRule& rule : kRules) {
        if (year < rule.firstYear || year > rule.lastYear)
            continue;
        int month = rule.month;
        int day = GetRuleDay(rule, year);
        for (const DatedHoliday& moved : kMovedDays) {
            if (moved.year == year && std::strcmp(moved.name, rule.name) == 0) {
                month = moved.month;
                day = moved.day;
            }
        }
        holidays.push_back({MakeSerialDay(year, month, day), rule.name});
    }
    for (const DatedHoliday& oneOff : kOneOffDays) {
        if (oneOff.year == year)
            holidays.push_back({MakeSerialDay(year, oneOff.month, oneOff.day), oneOff.name});
    }
    std::sort(holidays.begin(), holidays.end());
    return holidays;
}

bool Contains(const std::vector<SerialHoliday>& holidays, int serial)
{
    return std::binary_search(holidays.begin(), holidays.end(), SerialHoliday{serial, nullptr});
}

// A holiday on a Sunday gives the next day off; since 2007 the first following day that is not a
// holiday itself (a Sunday 5/3 gives 5/6).
std::vector<SerialHoliday> ListSubstituteDays(const std::vector<SerialHoliday>& national)
{
    std::vector<SerialHoliday> substitutes;
    for (const SerialHoliday& holiday : national) {
        if (holiday.serial < kSubstituteFrom || GetWeekday(holiday.serial) != 0)
            continue;
        int next = holiday.serial + 1;
        if (holiday.serial >= kPresentRulesFrom) {
            while (Contains(national, next))
                ++next;
        } else if (Contains(national, next)) {
            continue;
        }
        substitutes.push_back({next, kRestDayName});
    }
    return substitutes;
}

// A day between two holidays is a day off too; before 2007 not when it was a Sunday.
std::vector<SerialHoliday> ListInBetweenDays(const std::vector<SerialHoliday>& national,
                                             const std::vector<SerialHoliday>& substitutes)
{
    std::vector<SerialHoliday> days;
    for (size_t i = 1; i < national.size(); ++i) {
        const int between = national[i - 1].serial + 1;
        if (national[i].serial != between + 1 || between < kInBetweenFrom)
            continue;
        if (std::find_if(substitutes.begin(), substitutes.end(),
                         [between](const SerialHoliday& h) { return h.serial == between; }) !=
            substitutes.end())
            continue;
        if (between < kPresentRulesFrom && GetWeekday(between) == 0)
            continue;
        days.push_back({between, kRestDayName});
    }
    return days;
}

}  // namespace

std::vector<Holiday> ListHolidays(int year)
{
    if (year < kFirstYear || year > kLastYear)
        return {};
    std::vector<SerialHoliday> all = ListNationalHolidays(year);
    const std::vector<SerialHoliday> substitutes = ListSubstituteDays(all);
    const std::vector<SerialHoliday> inBetween = ListInBetweenDays(all, substitutes);
    all.insert(all.end(), substitutes.begin(), substitutes.end());
    all.insert(all.end(), inBetween.begin(), inBetween.end());
    std::sort(all.begin(), all.end());

    std::vector<Holiday> holidays;
    holidays.reserve(all.size());
    for (const SerialHoliday& holiday : all) {
        const auto [month, day] = GetMonthDay(holiday.serial);
        holidays.push_back({month, day, holiday.name});
    }
    return holidays;
}

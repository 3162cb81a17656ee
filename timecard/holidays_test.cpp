/*
 * Checks ListHolidays three ways: whole years against the published calendars, single dates on
 * each side of a change to the act, and every year from 1948 to 2150 for valid, named, strictly
 * ordered dates. FindHoliday and ExpectYear call ListHolidays afresh, so each lookup works the
 * year out again.
 */
#include "timecard/holidays.h"

#include <gtest/gtest.h>

namespace {

struct DayCase {
    int year, month, day;
    const char* name;  // "" for a day that is no holiday
};

// The name of the holiday on that date; empty when it is none.
std::string FindHoliday(int year, int month, int day)
{
    // Returns the first match, which is the only one because the list holds each date once.
    for (const Holiday& holiday : ListHolidays(year)) {
        if (holiday.month == month && holiday.day == day)
            return holiday.name;
    }
    // Empty alike for an ordinary day and for any date in a year outside 1948 to 2150.
    return {};
}

void ExpectYear(int year, const std::vector<Holiday>& expected)
{
    const std::vector<Holiday> listed = ListHolidays(year);
    // Asserting the size first keeps the index loop within both vectors, and the per-field checks
    // then name the year and entry that differ.
    ASSERT_EQ(listed.size(), expected.size()) << year;
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].month, expected[i].month) << year << " #" << i;
        EXPECT_EQ(listed[i].day, expected[i].day) << year << " #" << i;
        EXPECT_EQ(listed[i].name, expected[i].name) << year << " #" << i;
    }
}

}  // namespace

TEST(Holidays, Year2019AsPublished)
{
    // In 2019 the one-off 5/1 lies between 4/29 and 5/3, so 4/30 and 5/2 become in-between days,
    // and Sundays 5/5, 8/11 and 11/3 give the Mondays after.
    ExpectYear(2019, {
        {1, 1, "元日"}, {1, 14, "成人の日"}, {2, 11, "建国記念の日"}, {3, 21, "春分の日"},
        {4, 29, "昭和の日"}, {4, 30, "休日"}, {5, 1, "即位の日"}, {5, 2, "休日"},
        {5, 3, "憲法記念日"}, {5, 4, "みどりの日"}, {5, 5, "こどもの日"}, {5, 6, "休日"},
        {7, 15, "海の日"}, {8, 11, "山の日"}, {8, 12, "休日"}, {9, 16, "敬老の日"},
        {9, 23, "秋分の日"}, {10, 14, "体育の日"}, {10, 22, "即位礼正殿の儀"}, {11, 3, "文化の日"},
        {11, 4, "休日"}, {11, 23, "勤労感謝の日"},
    });
}

TEST(Holidays, Year2024AsPublished)
{
    // In 2024 five holidays fall on a Sunday (2/11, 5/5, 8/11, 9/22, 11/3), and each gives the
    // Monday after.
    ExpectYear(2024, {
        {1, 1, "元日"}, {1, 8, "成人の日"}, {2, 11, "建国記念の日"}, {2, 12, "休日"},
        {2, 23, "天皇誕生日"}, {3, 20, "春分の日"}, {4, 29, "昭和の日"}, {5, 3, "憲法記念日"},
        {5, 4, "みどりの日"}, {5, 5, "こどもの日"}, {5, 6, "休日"}, {7, 15, "海の日"},
        {8, 11, "山の日"}, {8, 12, "休日"}, {9, 16, "敬老の日"}, {9, 22, "秋分の日"},
        {9, 23, "休日"}, {10, 14, "スポーツの日"}, {11, 3, "文化の日"}, {11, 4, "休日"},
        {11, 23, "勤労感謝の日"},
    });
}

TEST(Holidays, TheGamesYearsAsPublished)
{
    // The 2020 dates come from kMovedDays, which leaves no October holiday, and Sunday 5/3 gives
    // 5/6 because 5/4 and 5/5 are holidays themselves.
    ExpectYear(2020, {
        {1, 1, "元日"}, {1, 13, "成人の日"}, {2, 11, "建国記念の日"}, {2, 23, "天皇誕生日"},
        {2, 24, "休日"}, {3, 20, "春分の日"}, {4, 29, "昭和の日"}, {5, 3, "憲法記念日"},
        {5, 4, "みどりの日"}, {5, 5, "こどもの日"}, {5, 6, "休日"}, {7, 23, "海の日"},
        {7, 24, "スポーツの日"}, {8, 10, "山の日"}, {9, 21, "敬老の日"}, {9, 22, "秋分の日"},
        {11, 3, "文化の日"}, {11, 23, "勤労感謝の日"},
    });
    // The moved 山の日 on Sunday 8/8 gives 8/9, so a substitute follows the moved date, not the
    // rule's.
    ExpectYear(2021, {
        {1, 1, "元日"}, {1, 11, "成人の日"}, {2, 11, "建国記念の日"}, {2, 23, "天皇誕生日"},
        {3, 20, "春分の日"}, {4, 29, "昭和の日"}, {5, 3, "憲法記念日"}, {5, 4, "みどりの日"},
        {5, 5, "こどもの日"}, {7, 22, "海の日"}, {7, 23, "スポーツの日"}, {8, 8, "山の日"},
        {8, 9, "休日"}, {9, 20, "敬老の日"}, {9, 23, "秋分の日"}, {11, 3, "文化の日"},
        {11, 23, "勤労感謝の日"},
    });
}

TEST(Holidays, TheActStartsInJuly1948)
{
    // 1947 lies before the first year and gives nothing, and in 1948 only the three rules that
    // start that year apply.
    EXPECT_TRUE(ListHolidays(1947).empty());
    ExpectYear(1948, {{9, 23, "秋分の日"}, {11, 3, "文化の日"}, {11, 23, "勤労感謝の日"}});
}

TEST(Holidays, FollowTheActAsItStoodEachYear)
{
    // 1987-05-04 is the substitute for Sunday 5/3 and is found before the in-between rule is
    // asked, while 1986 and 1997 show a Sunday 5/4 left out before 2007.
    const DayCase cases[] = {
        // Substitute days start on 1973-04-12.
        {1973, 2, 11, "建国記念の日"},  // a Sunday, before them
        {1973, 2, 12, ""},
        {1973, 4, 29, "天皇誕生日"},
        {1973, 4, 30, "休日"},
        {1973, 9, 24, "休日"},
        // In-between days: 5/4 off from 1988, but not on a Sunday before 2007.
        {1985, 5, 4, ""},
        {1986, 5, 4, ""},
        {1987, 5, 4, "休日"},  // the substitute of Sunday 5/3
        {1988, 5, 4, "休日"},
        {1997, 5, 4, ""},
        {2009, 9, 22, "休日"},  // between 敬老の日 and 秋分の日
        // Since 2007 the substitute is the first following day that is no holiday.
        {2008, 5, 6, "休日"},
        {2006, 5, 4, "休日"},
        {2007, 5, 4, "みどりの日"},
        // Monday rules.
        {1999, 1, 15, "成人の日"},
        {2000, 1, 10, "成人の日"},
        {2000, 1, 15, ""},
        {1999, 10, 10, "体育の日"},
        {1999, 10, 11, "休日"},
        {2000, 10, 9, "体育の日"},
        {2002, 7, 20, "海の日"},
        {2003, 7, 21, "海の日"},
        {2002, 9, 15, "敬老の日"},
        {2002, 9, 16, "休日"},
        {2003, 9, 15, "敬老の日"},
        {2020, 10, 12, ""},  // moved to 7/24
        {2022, 10, 10, "スポーツの日"},
        // When each holiday began, was renamed or moved.
        {1965, 9, 15, ""},
        {1966, 9, 15, "敬老の日"},
        {1966, 10, 10, "体育の日"},
        {1966, 2, 11, ""},
        {1967, 2, 11, "建国記念の日"},
        {1988, 4, 29, "天皇誕生日"},
        {1989, 4, 29, "みどりの日"},
        {1989, 12, 23, "天皇誕生日"},
        {2007, 4, 29, "昭和の日"},
        {2018, 12, 23, "天皇誕生日"},
        {2019, 12, 23, ""},
        {2019, 2, 23, ""},
        {1995, 7, 20, ""},
        {1996, 7, 20, "海の日"},
        {2015, 8, 11, ""},
        {2016, 8, 11, "山の日"},
        // Days of their own.
        {1959, 4, 10, "皇太子明仁親王の結婚の儀"},
        {1989, 2, 24, "昭和天皇の大喪の礼"},
        {1990, 11, 12, "即位礼正殿の儀"},
        {1993, 6, 9, "皇太子徳仁親王の結婚の儀"},
        // Equinoxes, in each period of the formula.
        {1960, 3, 20, "春分の日"},
        {1979, 9, 24, "秋分の日"},
        {2092, 3, 19, "春分の日"},
        {2099, 3, 20, "春分の日"},
        {2099, 9, 23, "秋分の日"},
        {2102, 9, 23, "秋分の日"},
        {2103, 9, 24, "秋分の日"},
        // Ordinary days, and years outside the act's span.
        {2024, 6, 3, ""},
        {2151, 1, 1, ""},
    };
    // Each failure streams its date, since one loop runs every case.
    for (const DayCase& c : cases)
        EXPECT_EQ(FindHoliday(c.year, c.month, c.day), c.name) << c.year << "-" << c.month << "-" << c.day;
}

TEST(Holidays, EveryYearListsRealDatesOnceInOrder)
{
    // February counts 29 days in every year, so the range check accepts any 2/29 without asking
    // whether that year has one.
    const int daysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int year = 1948; year <= 2150; ++year) {
        const std::vector<Holiday> holidays = ListHolidays(year);
        // Every year of the span lists at least one day, 1948 included.
        ASSERT_FALSE(holidays.empty()) << year;
        for (size_t i = 0; i < holidays.size(); ++i) {
            const Holiday& h = holidays[i];
            ASSERT_TRUE(h.month >= 1 && h.month <= 12 && h.day >= 1 && h.day <= daysInMonth[h.month - 1])
                << year << " #" << i;
            EXPECT_FALSE(h.name.empty()) << year << " #" << i;
            if (i > 0) {
                const Holiday& before = holidays[i - 1];
                // month * 100 + day orders dates as numbers: 12/23 is 1223, above 5/3 at 503.
                // Strictly less proves both the order and that no date repeats.
                EXPECT_LT(before.month * 100 + before.day, h.month * 100 + h.day) << year << " #" << i;
            }
        }
    }
}

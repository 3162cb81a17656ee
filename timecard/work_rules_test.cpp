/*
 * Checks that the rules come out of an INI file in minutes after midnight, with defaults for
 * missing, empty or out-of-range values. It also checks that reading never changes the file and
 * never creates it, and that the built-in defaults are 09:30 to 18:30 with a 60-minute break.
 */
#include "timecard/work_rules.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "tests/temp_folder.h"

TEST(WorkRules, AreReadFromTheIniAsTheProgramReadsThemWithoutWriting)
{
    // Expected rules in minutes: 08:45 is 525, 17:15 is 1035 and 0800 is 480, while an empty end
    // falls back to 18:30, which is 1110. A WORK_START_HHMM under [SETTING] instead of [DEFAULT]
    // is not taken.
    const struct {
        const char* ini;
        WorkRules rules;
    } cases[] = {
        {"", {9 * 60 + 30, 18 * 60 + 30, 60}},
        {"[DEFAULT]\r\nWORK_START_HHMM=08:45\r\nWORK_END_HHMM=17:15\r\nBREAK_MINUTES=45\r\n", {525, 1035, 45}},
        {"[DEFAULT]\r\nWORK_START_HHMM=0800\r\nWORK_END_HHMM=\r\nBREAK_MINUTES=0\r\n", {480, 1110, 0}},
        // No time of day: the built-in default; a negative break: its default.
        {"[DEFAULT]\r\nWORK_START_HHMM=25:00\r\nWORK_END_HHMM=18:60\r\nBREAK_MINUTES=-1\r\n", {570, 1110, 60}},
        // The break as stored; the figures hold it to the range.
        {"[DEFAULT]\r\nBREAK_MINUTES=300\r\n", {570, 1110, 300}},
        {"[SETTING]\r\nWORK_START_HHMM=07:00\r\n", {570, 1110, 60}},
    };
    CTempFolder temp;
    const CProfileStore profile(temp / "Tarvelo.ini");
    for (const auto& c : cases) {
        WriteTestFile(profile.GetPath(), c.ini);
        const WorkRules rules = ReadWorkRules(profile);
        EXPECT_EQ(rules.workStart, c.rules.workStart) << c.ini;
        EXPECT_EQ(rules.workEnd, c.rules.workEnd) << c.ini;
        EXPECT_EQ(rules.breakMinutes, c.rules.breakMinutes) << c.ini;
        // Each read must leave the file byte for byte as it was written.
        EXPECT_EQ(ReadTestFile(profile.GetPath()), c.ini);
    }
    ASSERT_TRUE(DeleteFilePath(profile.GetPath()));
    // With the file gone, reading must still give the default break and must not create the file
    // again.
    EXPECT_EQ(ReadWorkRules(profile).breakMinutes, 60);
    EXPECT_FALSE(PathExists(profile.GetPath()));
}

TEST(WorkRules, TheDefaultsAreHalfPastNineToHalfPastSixWithAnHoursBreak)
{
    const WorkRules rules = GetDefaultWorkRules();
    EXPECT_EQ(rules.workStart, 9 * 60 + 30);
    EXPECT_EQ(rules.workEnd, 18 * 60 + 30);
    EXPECT_EQ(rules.breakMinutes, 60);
}

#include "recording/screen_saver.h"

#include <gtest/gtest.h>

TEST(ScreenSaverExecutablePath, MatchesAFileNameEndingInScrInAnyCase)
{
    const struct {
        const char* path;
        bool match;
    } cases[] = {
        {"C:\\Windows\\System32\\Mystify.scr", true},
        {"C:\\Windows\\SysWOW64\\ssText3d.scr", true},
        {"C:\\Windows\\System32\\MYSTIFY.SCR", true},
        {"C:\\Windows\\System32\\Mystify.Scr", true},
        {"C:\\Tools.scripts\\run.exe", false},          // only the file name counts
        {"C:\\x.scr\\run.exe", false},
        {"C:\\Program Files\\x\\lib.scr.dll", false},  // .scr must be the extension
        {"C:\\Windows\\notepad.exe", false},
        {"C:\\Windows\\a.sc", false},
        {"C:\\Windows\\a.scrx", false},
        {"C:\\Windows\\a_scr", false},
        {"", false},
        {"x.scr", true},                                // a bare name
        {"C:\\.scr", true},
        {"C:\\スクリーン\\表示.scr", true},              // 表 ends in 0x5C, the backslash
        {"C:\\表\\run.exe", false},
        {"C:\\\x81.scr", false},                        // the lead byte 0x81 takes the '.' as its second byte
        {"C:\\\x81\x81.scr", true},                     // a whole double-byte character, then ".scr"
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsScreenSaverExecutablePath(c.path), c.match) << c.path;
}

#include "platform/system_text_posix.h"

#include <gtest/gtest.h>

TEST(SystemText, PathsBecomeUtf8WithSlashes)
{
    const struct {
        std::string path;
        std::string system;
    } cases[] = {
        {"\\tmp\\rec\\data\\200807.tsv", "/tmp/rec/data/200807.tsv"},
        // Each ends in a byte that is a code page 932 lead byte once written in UTF-8.
        {"\\home\\タイムカード\\data", u8"/home/タイムカード/data"},
        {"\\home\\月\\日付\\仕事\\data", u8"/home/月/日付/仕事/data"},
        // The second byte of 表 and ソ is a backslash, and stays part of its character.
        {"\\home\\勤務表\\ソフト\\data", u8"/home/勤務表/ソフト/data"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string system = "stale";
        ASSERT_TRUE(MakeSystemPath(c.path, system)) << c.path;
        EXPECT_EQ(system, c.system) << c.path;
    }
    std::string system;
    EXPECT_FALSE(MakeSystemPath("\\tmp\\\x81", system));      // a lead byte alone
    EXPECT_FALSE(MakeSystemPath("\\tmp\\\x85\x40", system));  // no character of the code page
}

TEST(SystemText, ArgumentsBecomeCodePage932OrAreRefused)
{
    std::string text;
    ASSERT_TRUE(MakeProgramText(u8"/home/ドキュメント/勤怠管理", text));
    EXPECT_EQ(text, "/home/ドキュメント/勤怠管理");
    ASSERT_TRUE(MakeProgramText("200807", text));
    EXPECT_EQ(text, "200807");
    for (const char* refused : {u8"/home/\U0001F600", u8"/home/한글", "/home/\xE6\x9C"}) {
        text = "stale";
        EXPECT_FALSE(MakeProgramText(refused, text)) << refused;
        EXPECT_EQ(text, "stale") << refused;
    }
}

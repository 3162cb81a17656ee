#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePageTest, TellsUtf8TextFromCodePage932)
{
    const struct {
        const char* text;
        bool utf8;
    } cases[] = {
        {u8"D:\\勤務表", true},
        {u8"ｱｲｳ", true},             // half-width katakana, three bytes each in UTF-8
        {"D:\\勤務表", false},         // the same folder in code page 932
        {"ｱｲｳ", false},                // one byte each in code page 932
        {"D:\\Work", false},           // ASCII alone tells nothing
        {"", false},
        {"\xE5\x8B", false},           // a character cut at the end
        {"\xC0\xAF", false},           // an overlong form of "/"
        {"\xED\xA0\x80", false},       // a surrogate
        {"\xF4\x90\x80\x80", false},   // beyond U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUtf8Text(c.text), c.utf8) << c.text;
}

TEST(CodePageTest, ConvertsBothWays)
{
    EXPECT_EQ(Cp932ToUtf8("D:\\勤務表\\ｱ"), u8"D:\\勤務表\\ｱ");
    EXPECT_EQ(Cp932ToUtf8("07月01日(火)\t表示 ｱ ～"), u8"07月01日(火)\t表示 ｱ ～");
    EXPECT_EQ(Cp932ToUtf8(""), "");
    EXPECT_EQ(Utf8ToCp932(u8"D:\\勤務表\\ｱ"), "D:\\勤務表\\ｱ");
    EXPECT_EQ(Utf8ToCp932(u8"a\uAC00b"), "a?b") << "a character that code page 932 cannot hold";
}

}  // namespace

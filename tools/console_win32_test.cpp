// Windows only: the wide command line's arguments as the program's texts, and paths shown as
// they are.
#include "tools/console.h"

#include <gtest/gtest.h>

#include "tools/console_win32.h"

TEST(CardConsoleOnWindows, TakesWideArgumentsInCodePage932)
{
    std::vector<std::string> args;
    std::string errors;
    ASSERT_TRUE(MakeArgumentTexts({L"--record-folder", L"C:\\勤務表\\タイムカード", L"200807", L"", L"～"}, args, errors));
    EXPECT_EQ(args, (std::vector<std::string>{"--record-folder", "C:\\勤務表\\タイムカード", "200807", "", "～"}));
    EXPECT_EQ(errors, "");
    EXPECT_EQ(ShowPath("C:\\勤務表\\data\\200807.tsv"), "C:\\勤務表\\data\\200807.tsv");
}

TEST(CardConsoleOnWindows, RefusesAnArgumentThatCodePage932CannotWrite)
{
    // Hangul and an emoji have no form in code page 932; é and the wave dash U+301C would only get
    // a look-alike.
    for (const std::wstring refused : {L"C:\\한글", L"C:\\\U0001F600", L"C:\\café", L"9\u301C18"}) {
        std::vector<std::string> args;
        std::string errors;
        EXPECT_FALSE(MakeArgumentTexts({L"--record-folder", refused, L"200807"}, args, errors));
        EXPECT_EQ(errors, "tarvelo-card: argument 2 holds a character that code page 932 lacks; Tarvelo's files "
                          "cannot be named with it\n");
    }
}

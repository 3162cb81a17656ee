// POSIX only: the command line and the messages in the system's UTF-8 and slashes.
#include "tools/console.h"

#include <gtest/gtest.h>

TEST(CardConsoleOnPosix, ReadsUtf8ArgumentsAsTheProgramsTexts)
{
    // The folder arrives as UTF-8, and the plain literal it is compared with is the same
    // characters as the program's own text.
    std::string folder = u8"/home/user/タイムカード";
    std::string month = "200807";
    char program[] = "tarvelo-card";
    char* argv[] = {program, folder.data(), month.data()};
    std::vector<std::string> args;
    std::string errors;
    ASSERT_TRUE(ReadArguments(3, argv, args, errors));
    EXPECT_EQ(args, (std::vector<std::string>{"/home/user/タイムカード", "200807"}));
    EXPECT_EQ(errors, "");

    // The emoji has no code page 932 form, and E6 9C is a UTF-8 sequence cut short. Each sits in
    // the third argv slot, which the message counts as argument 2.
    for (std::string refused : {std::string(u8"/home/\U0001F600"), std::string("/home/\xE6\x9C")}) {
        char* bad[] = {program, month.data(), refused.data()};
        EXPECT_FALSE(ReadArguments(3, bad, args, errors)) << refused;
        EXPECT_EQ(errors.find("tarvelo-card: argument 2 "), 0u) << errors;
        // The message is one line, ending in its only newline.
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
    }
}

TEST(CardConsoleOnPosix, ShowsPathsWithSlashes)
{
    // The second byte of 表 in 勤務表 is a backslash too, and it must stay.
    EXPECT_EQ(ShowPath("\\home\\勤務表\\data\\200807.tsv"), "/home/勤務表/data/200807.tsv");
    EXPECT_EQ(ShowPath("/home/月\\data"), "/home/月/data");
}

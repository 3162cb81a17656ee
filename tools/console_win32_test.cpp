// Windows only: the command line and the messages in the ANSI code page, as the A functions
// take them.
#include "tools/console.h"

#include <gtest/gtest.h>

TEST(CardConsoleOnWindows, TakesArgumentsAndShowsPathsAsTheyAre)
{
    std::string folder = "C:\\勤務表";
    std::string month = "200807";
    char program[] = "tarvelo-card.exe";
    char* argv[] = {program, folder.data(), month.data()};
    std::vector<std::string> args;
    std::string errors;
    ASSERT_TRUE(ReadArguments(3, argv, args, errors));
    EXPECT_EQ(args, (std::vector<std::string>{"C:\\勤務表", "200807"}));
    EXPECT_EQ(ShowPath("C:\\勤務表\\data\\200807.tsv"), "C:\\勤務表\\data\\200807.tsv");
}

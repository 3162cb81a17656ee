/*
 * Checks which folder names count as months, and that a real temporary folder lists as labels
 * newest first.
 */
#include "ui/month_folders.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "tests/temp_folder.h"

// Only the whole name's reading needs to be at least 1, so 1a2b05 and 000007 pass while abcd07,
// 000000 and -00107 do not.
TEST(MonthFolders, AcceptOnlySixCharacterNamesOfAPositiveNumberEndingInAMonth)
{
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"200807", true}, {"200812", true}, {"200801", true}, {"1a2b05", true}, {"200800", false},
        {"200813", false}, {"20087", false}, {"2008070", false}, {"abcd07", false}, {"000007", true},
        {"-00107", false}, {"000000", false}, {"2008 7", true}, {"2008.7", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMonthFolderName(c.name), c.accepted) << c.name;
}

TEST(MonthFolders, ListsLabelsNewestFirstAndSkipsFilesAndOtherNames)
{
    CTempFolder temp;
    ASSERT_TRUE(CreateFolder(temp / "data"));
    for (const char* name : {"200807", "200712", "200806", "200813", "abcd07", "1a2b05"})
        ASSERT_TRUE(CreateFolder(temp / (std::string("data\\") + name)));
    // A file, skipped though its name is a month.
    WriteTestFile(temp / "data\\200808", "a file");
    EXPECT_EQ(ListMonthLabels(temp.Path()),
              (std::vector<std::string>{"2008年07月", "2008年06月", "2007年12月", "1a2b年05月"}));
    // A record folder without data lists nothing.
    EXPECT_TRUE(ListMonthLabels(temp / "missing").empty());
}

#include "storage/profile_store.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "tests/temp_folder.h"

TEST(ProfileStoreTest, ReadOnceAnswersFromTheFileAsItWasAndNeverWrites)
{
    CTempFolder temp;
    CProfileStore profile(temp / "Tarvelo.ini");
    WriteTestFile(profile.GetPath(), "[DEFAULT]\r\nBREAK_MINUTES=45\r\nWORK_START_HHMM=08:45\r\n");
    CProfileStore held = profile.ReadOnce();

    const std::string changed = "[DEFAULT]\r\nBREAK_MINUTES=30\r\n";
    WriteTestFile(profile.GetPath(), changed);
    EXPECT_EQ(held.ReadInt("DEFAULT", "BREAK_MINUTES", -1), 45);
    EXPECT_EQ(held.ReadString("DEFAULT", "WORK_START_HHMM", ""), "08:45");
    EXPECT_EQ(profile.ReadInt("DEFAULT", "BREAK_MINUTES", -1), 30);

    EXPECT_FALSE(held.WriteString("DEFAULT", "BREAK_MINUTES", "15"));
    EXPECT_FALSE(held.WriteInt("SETTING", "INTERVAL", 1));
    EXPECT_EQ(ReadTestFile(profile.GetPath()), changed);
}

TEST(ProfileStoreTest, ReadOnceKeepsWhetherTheFileCouldBeRead)
{
    CTempFolder temp;
    const CProfileStore missing(temp / "Tarvelo.ini");
    std::string value;
    EXPECT_TRUE(missing.ReadOnce().TryReadString("DEFAULT", "WORK_END_HHMM", "18:30", value));
    EXPECT_EQ(value, "18:30");

    // Another program holding the file stands here as a folder of that name: it exists and
    // cannot be read.
    ASSERT_TRUE(CreateFolder(missing.GetPath()));
    int minutes = 0;
    EXPECT_FALSE(missing.ReadOnce().TryReadInt("DEFAULT", "BREAK_MINUTES", 60, minutes));
    EXPECT_EQ(minutes, 60);
}

/*
 * Tests of CProfileStore on files in a temporary folder. A store made by ReadOnce answers from the
 * text it read and keeps whether it could read it, and its writes fail. A file that exists but
 * cannot be read is tried again after pauses through an IWait; the tests pass one that records
 * each pause or that frees the file during a pause.
 */
#include "storage/profile_store.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "tests/instant_wait.h"
#include "tests/temp_folder.h"

TEST(ProfileStoreTest, ReadOnceAnswersFromTheFileAsItWasAndNeverWrites)
{
    CTempFolder temp;
    CProfileStore profile(temp / "Tarvelo.ini");
    WriteTestFile(profile.GetPath(), "[DEFAULT]\r\nBREAK_MINUTES=45\r\nWORK_START_HHMM=08:45\r\n");
    CProfileStore held = profile.ReadOnce();

    const std::string changed = "[DEFAULT]\r\nBREAK_MINUTES=30\r\n";
    // The file changes after ReadOnce: held still answers 45 and 08:45, while profile reads the
    // file anew and gets 30.
    WriteTestFile(profile.GetPath(), changed);
    EXPECT_EQ(held.ReadInt("DEFAULT", "BREAK_MINUTES", -1), 45);
    EXPECT_EQ(held.ReadString("DEFAULT", "WORK_START_HHMM", ""), "08:45");
    EXPECT_EQ(profile.ReadInt("DEFAULT", "BREAK_MINUTES", -1), 30);

    EXPECT_FALSE(held.WriteString("DEFAULT", "BREAK_MINUTES", "15"));
    EXPECT_FALSE(held.WriteInt("SETTING", "INTERVAL", 1));
    // Both failed writes leave the file byte for byte as it was changed.
    EXPECT_EQ(ReadTestFile(profile.GetPath()), changed);
}

TEST(ProfileStoreTest, ReadOnceKeepsWhetherTheFileCouldBeRead)
{
    CTempFolder temp;
    CInstantWait wait;
    const CProfileStore missing(temp / "Tarvelo.ini", wait);
    std::string value;
    // A missing file counts as readable and gives the fallback. ReadIniText stops at once because
    // PathExists is false, so no pause is asked for.
    EXPECT_TRUE(missing.ReadOnce().TryReadString("DEFAULT", "WORK_END_HHMM", "18:30", value));
    EXPECT_EQ(value, "18:30");
    EXPECT_TRUE(wait.m_waits.empty()) << "a missing file is not tried again";

    // Another program holding the file stands here as a folder of that name: it exists and
    // cannot be read.
    ASSERT_TRUE(CreateFolder(missing.GetPath()));
    int minutes = 0;
    const CProfileStore held = missing.ReadOnce();
    // Five failed tries give four pauses, because the fifth failure returns false before it would
    // wait.
    EXPECT_EQ(wait.m_waits, std::vector<unsigned>(4, 200)) << "five tries, 200 ms apart";
    // The held store reports the file unreadable and gives the fallback 60, since its held text is
    // empty.
    EXPECT_FALSE(held.TryReadInt("DEFAULT", "BREAK_MINUTES", 60, minutes));
    EXPECT_EQ(minutes, 60);
    EXPECT_EQ(wait.m_waits.size(), 4u) << "the held store reads nothing more";
}

// The program that held the file lets go of it during the second pause: the third try reads it.
TEST(ProfileStoreTest, AFileReleasedDuringTheRetryIsRead)
{
    class CReleasingWait : public IWait {
    public:
        explicit CReleasingWait(std::string path) : m_path(std::move(path)) {}
        WaitEnd Wait(unsigned) override
        {
            // Try 1 fails, then pause 1; try 2 fails, then pause 2 swaps the folder for a file;
            // try 3 reads it. That is why m_nWaits ends at 2.
            if (++m_nWaits == 2) {
                RemoveTestFolder(m_path);
                WriteTestFile(m_path, "[SETTING]\r\nINTERVAL=7\r\n");
            }
            return WaitEnd::Elapsed;
        }

        std::string m_path;
        int m_nWaits = 0;
    };
    CTempFolder temp;
    CReleasingWait wait(temp / "Tarvelo.ini");
    const CProfileStore profile(wait.m_path, wait);
    ASSERT_TRUE(CreateFolder(profile.GetPath()));

    int interval = 0;
    // 7 comes from the file, not the fallback 5, and the read counts as readable.
    EXPECT_TRUE(profile.TryReadInt("SETTING", "INTERVAL", 5, interval));
    EXPECT_EQ(interval, 7);
    EXPECT_EQ(wait.m_nWaits, 2);
}

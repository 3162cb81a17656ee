#include "recording/kept_samples.h"

#include <gtest/gtest.h>

#include "recording/recording_fakes.h"

namespace {

// The sample taken n minutes after 1 July 2008 00:00, within the month.
ActivitySample MakeSample(int n)
{
    return {{2008, 7, 1 + n / (24 * 60), n / 60 % 24, n % 60, 0}, n % 2 == 0 ? 'A' : 'S'};
}

}  // namespace

TEST(KeptSamples, WrittenOldestFirstAndEachGivenUpOnlyOnceWritten)
{
    RecordingJournal journal;
    CFakeActivityWriter writer(journal);
    CKeptSamples kept;
    for (int n = 0; n < 4; ++n)
        kept.Keep(MakeSample(n));

    writer.m_failingCalls = {3};
    EXPECT_FALSE(kept.WriteOldestFirst(writer, "C:\\Rec"));
    EXPECT_EQ(kept.Count(), 2u);
    EXPECT_TRUE(kept.WriteOldestFirst(writer, "C:\\Rec"));
    EXPECT_TRUE(kept.IsEmpty());

    EXPECT_EQ(writer.m_written, (std::vector<std::string>{"0701 0000A", "0701 0001S", "0701 0002A", "0701 0003S"}));
    EXPECT_EQ(journal, (RecordingJournal{"write A", "write S", "write A failed", "write A", "write S"}));
}

TEST(KeptSamples, AFullStoreLetsItsOldestSampleGo)
{
    CKeptSamples kept;
    const int kTaken = static_cast<int>(CKeptSamples::kMaxSamples) + 2;
    for (int n = 0; n < kTaken; ++n)
        kept.Keep(MakeSample(n));
    EXPECT_EQ(kept.Count(), CKeptSamples::kMaxSamples);

    RecordingJournal journal;
    CFakeActivityWriter writer(journal);
    EXPECT_TRUE(kept.WriteOldestFirst(writer, "C:\\Rec"));
    ASSERT_EQ(writer.m_written.size(), CKeptSamples::kMaxSamples);
    EXPECT_EQ(writer.m_written.front(), "0701 0002A") << "the first two went";
    EXPECT_EQ(writer.m_written.back(), "0704 0001S");
}

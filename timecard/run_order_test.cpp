#include "timecard/run_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// A run of the recorder's lines with these sixteen times.
std::string MakeRun(const std::array<int, kRunLines>& times)
{
    std::string run;
    for (const int time : times) {
        char line[16];
        std::snprintf(line, sizeof line, "%04dA\r\n", time);
        run += line;
    }
    return run;
}

// Minute after minute from 09:58, over an hour's change.
std::array<int, kRunLines> Ascending()
{
    return {958, 959, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013};
}

}  // namespace

// Every place a time can go back, by a minute or by hours, and equal times, which do not.
TEST(RunOrderTest, BothWaysFindATimeThatGoesBackWhereverItIs)
{
    struct Case {
        std::string name;
        std::array<int, kRunLines> times;
        bool ascend;
    };
    std::vector<Case> cases = {{"a minute apart", Ascending(), true},
                               {"all the same", {}, true},
                               {"hours apart", {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200,
                                                1300, 1400, 2359},
                                true}};
    cases[1].times.fill(1234);
    for (size_t line = 1; line < kRunLines; ++line) {
        std::array<int, kRunLines> oneBack = Ascending();
        oneBack[line] = oneBack[line - 1] - 1;  // a minute before the line above (959 - 1 is 958)
        cases.push_back({"a minute back at line " + std::to_string(line), oneBack, false});
        std::array<int, kRunLines> hoursBack = Ascending();
        hoursBack[line] = 5;  // 00:05
        cases.push_back({"to 00:05 at line " + std::to_string(line), hoursBack, false});
    }
    for (const Case& c : cases) {
        const std::string run = MakeRun(c.times);
        ASSERT_EQ(run.size(), kRunBytes);
        EXPECT_EQ(RunTimesAscendPlain(run.data()), c.ascend) << c.name;
        EXPECT_EQ(ChooseRunOrderCheck()(run.data()), c.ascend) << c.name;
        if (HasByteShuffle()) {
            EXPECT_EQ(RunTimesAscendShuffled(run.data()), c.ascend) << c.name;
        }
    }
}

// The shuffled way reads the run's sixteen bytes from line 2j on, and two bytes earlier for the
// last pair: a run at the very end of its buffer is read within it.
TEST(RunOrderTest, TheShuffledWayReadsNoByteAfterTheRun)
{
    if (!HasByteShuffle())
        GTEST_SKIP() << "this processor has no SSSE3";
    const std::string run = MakeRun(Ascending());
    // The run at the end of a page whose next page is not there would fault; here the sanitizer
    // run catches a read past a heap block of exactly the run's size.
    const auto block = std::make_unique<char[]>(kRunBytes);
    std::copy(run.begin(), run.end(), block.get());
    EXPECT_TRUE(RunTimesAscendShuffled(block.get()));
}

/*
 * Tests CFaultGuard with a report that counts its calls and can throw: a body that returns,
 * several faults in a row, a report that throws, and faults on several threads at once.
 */
#include "platform/fault_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class CCountingReport : public IFaultReport {
public:
    void ReportFault() override
    {
        ++m_nReports;
        if (m_bThrow)
            throw std::runtime_error("the report failed too");
    }
    // Atomic so the count stays exact when the threaded test's faults race.
    std::atomic<int> m_nReports{0};
    bool m_bThrow = false;
};

}  // namespace

TEST(FaultGuard, RunsTheBodyAndReportsNothingWhenItReturns)
{
    CCountingReport report;
    CFaultGuard guard(report);
    int runs = 0;
    EXPECT_TRUE(guard.Run([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(guard.HasFaulted());
    EXPECT_EQ(report.m_nReports, 0);
}

TEST(FaultGuard, StopsAnyExceptionAndReportsOnlyTheFirstFault)
{
    CCountingReport report;
    CFaultGuard guard(report);
    EXPECT_FALSE(guard.Run([] { throw std::runtime_error("first"); }));
    // A thrown int is caught too: Run catches everything, not only std::exception.
    EXPECT_FALSE(guard.Run([] { throw 42; }));
    EXPECT_TRUE(guard.HasFaulted());
    EXPECT_EQ(report.m_nReports, 1);
    // Later calls still run: the program goes on handling messages while it ends.
    int runs = 0;
    EXPECT_TRUE(guard.Run([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
}

TEST(FaultGuard, AReportThatThrowsDoesNotEscape)
{
    CCountingReport report;
    report.m_bThrow = true;
    CFaultGuard guard(report);
    EXPECT_FALSE(guard.Run([] { throw std::logic_error("body"); }));
    // Reaching this line shows the report's exception stayed inside OnFault's catch, while Run
    // still returned false.
    EXPECT_EQ(report.m_nReports, 1);
}

TEST(FaultGuard, FaultsOnSeveralThreadsAtOnceAreReportedOnce)
{
    CCountingReport report;
    CFaultGuard guard(report);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&guard] { guard.Run([] { throw std::runtime_error("thread"); }); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(report.m_nReports, 1);
}

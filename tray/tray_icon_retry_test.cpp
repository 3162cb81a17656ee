#include "tray/tray_icon_retry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A shell in one of a few states. The calls are logged as A (add), M (modify) and D (delete).
enum class ShellState {
    Empty,      // no icon: an add works
    HasIcon,    // the icon is there: an add fails, a modify works
    TimesOut,   // an add takes the icon but answers with a failure
    Stale,      // a broken entry that only a delete clears
    Refusing,   // every call fails
};

class CFakeShell : public ITrayIconShell {
public:
    explicit CFakeShell(ShellState state) : m_state(state) {}

    bool AddIcon() override
    {
        m_calls += 'A';
        switch (m_state) {
        case ShellState::Empty:
            m_state = ShellState::HasIcon;
            return true;
        case ShellState::TimesOut:
            m_state = ShellState::HasIcon;
            return false;
        default:
            return false;
        }
    }
    bool ModifyIcon() override
    {
        m_calls += 'M';
        return m_state == ShellState::HasIcon;
    }
    void DeleteIcon() override
    {
        m_calls += 'D';
        if (m_state != ShellState::Refusing)
            m_state = ShellState::Empty;
    }

    ShellState m_state;
    std::string m_calls;
};

struct PutBackCase {
    ShellState state;
    TrayIconStep step;
    const char* calls;
};

const PutBackCase kPutBackCases[] = {
    {ShellState::Empty, TrayIconStep::Shown, "A"},         // the shell forgot the icon
    {ShellState::HasIcon, TrayIconStep::Shown, "AM"},      // broadcast while the icon exists
    {ShellState::TimesOut, TrayIconStep::Shown, "AM"},     // the add worked despite its answer
    {ShellState::Stale, TrayIconStep::Shown, "AMDA"},      // deleted and added afresh
    {ShellState::Refusing, TrayIconStep::RetryLater, "AMDA"},
};

TEST(CTrayIconKeeperTest, ShellRestartPutsTheIconBackWhateverTheShellStillHas)
{
    for (const PutBackCase& c : kPutBackCases) {
        CFakeShell shell(c.state);
        CTrayIconKeeper keeper(shell);
        EXPECT_EQ(keeper.OnShellRestarted(), c.step) << c.calls;
        EXPECT_EQ(shell.m_calls, c.calls);
    }
}

TEST(CTrayIconKeeperTest, StartUpShowsTheIconAddedOnTheFirstTry)
{
    for (const PutBackCase& c : kPutBackCases) {
        CFakeShell shell(c.state);
        CTrayIconKeeper keeper(shell);
        EXPECT_EQ(keeper.Start(), c.step) << c.calls;
    }
}

TEST(CTrayIconKeeperTest, StartUpRetriesARefusedIconEverySecondForAMinuteThenGivesUp)
{
    CFakeShell shell(ShellState::Refusing);
    CTrayIconKeeper keeper(shell);
    ASSERT_EQ(keeper.Start(), TrayIconStep::RetryLater);
    for (int retry = 1; retry < 60; ++retry) {
        ASSERT_EQ(keeper.RetryDelayMilliseconds(), 1000u) << retry;
        ASSERT_EQ(keeper.OnRetry(), TrayIconStep::RetryLater) << retry;
    }
    EXPECT_EQ(keeper.OnRetry(), TrayIconStep::GiveUp);
}

TEST(CTrayIconKeeperTest, StartUpShowsTheIconOnceTheShellIsReady)
{
    CFakeShell shell(ShellState::Refusing);
    CTrayIconKeeper keeper(shell);
    ASSERT_EQ(keeper.Start(), TrayIconStep::RetryLater);
    for (int retry = 1; retry < 59; ++retry)
        ASSERT_EQ(keeper.OnRetry(), TrayIconStep::RetryLater);

    shell.m_state = ShellState::Empty;

    EXPECT_EQ(keeper.OnRetry(), TrayIconStep::Shown);
    EXPECT_EQ(shell.m_state, ShellState::HasIcon);
}

TEST(CTrayIconKeeperTest, AfterStartUpARefusedIconIsRetriedEveryMinuteWithoutEnd)
{
    CFakeShell shell(ShellState::Empty);
    CTrayIconKeeper keeper(shell);
    ASSERT_EQ(keeper.Start(), TrayIconStep::Shown);
    shell.m_state = ShellState::Refusing;

    ASSERT_EQ(keeper.OnShellRestarted(), TrayIconStep::RetryLater);
    for (int retry = 1; retry < 200; ++retry)
        ASSERT_EQ(keeper.OnRetry(), TrayIconStep::RetryLater) << retry;
    EXPECT_EQ(keeper.RetryDelayMilliseconds(), 60000u);

    // A shell that starts again is tried quickly again.
    EXPECT_EQ(keeper.OnShellRestarted(), TrayIconStep::RetryLater);
    EXPECT_EQ(keeper.RetryDelayMilliseconds(), 1000u);
}

}  // namespace

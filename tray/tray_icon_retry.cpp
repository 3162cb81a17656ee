#include "tray/tray_icon_retry.h"

namespace {

// One try a second for about a minute: the shell is often not ready at sign-in.
constexpr unsigned kQuickTries = 60;
constexpr unsigned kQuickDelayMilliseconds = 1000;
constexpr unsigned kSlowDelayMilliseconds = 60000;

}  // namespace

TrayIconStep CTrayIconKeeper::Start()
{
    m_bStarting = true;
    m_nFailures = 0;
    return Try();
}

TrayIconStep CTrayIconKeeper::OnShellRestarted()
{
    // A shell that has just started deserves quick tries again.
    if (!m_bStarting)
        m_nFailures = 0;
    return Try();
}

TrayIconStep CTrayIconKeeper::OnRetry()
{
    return Try();
}

unsigned CTrayIconKeeper::RetryDelayMilliseconds() const
{
    return m_nFailures < kQuickTries ? kQuickDelayMilliseconds : kSlowDelayMilliseconds;
}

bool CTrayIconKeeper::PutIcon()
{
    if (m_shell.AddIcon() || m_shell.ModifyIcon())
        return true;
    m_shell.DeleteIcon();
    return m_shell.AddIcon();
}

TrayIconStep CTrayIconKeeper::Try()
{
    if (PutIcon()) {
        m_bStarting = false;
        m_nFailures = 0;
        return TrayIconStep::Shown;
    }
    ++m_nFailures;
    if (m_bStarting && m_nFailures > kQuickTries)
        return TrayIconStep::GiveUp;
    return TrayIconStep::RetryLater;
}

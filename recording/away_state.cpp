/*
 * Tracks the lock, display and sleep states that the tray window's thread reports. Each lock,
 * unlock, suspend, resume and session-end report queues an edge, as does the display turning off
 * or back on, and each edge wakes the recording thread. That thread turns the queued edges into A
 * or S letters, writes their samples, and then calls OnEdgeSamplesTaken. WaitForEdgeSamples blocks
 * until that has happened. The reported, handed-on and taken counters, all kept under m_lock, link
 * these steps.
 */
#include "recording/away_state.h"

// Only the numbers of Off and Dimmed are matched; every other value, an unknown 7 included, gives
// On.
DisplayState ToDisplayState(unsigned long value)
{
    switch (value) {
    case static_cast<unsigned long>(DisplayState::Off):
        return DisplayState::Off;
    case static_cast<unsigned long>(DisplayState::Dimmed):
        return DisplayState::Dimmed;
    default:
        return DisplayState::On;
    }
}

void CAwayState::SetSessionLocked(bool locked)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_reported.bSessionLocked = locked;
}

void CAwayState::OnSessionLock()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    // The edge is queued before the flag is set, so it carries the state just before the lock.
    AddEdge(m_reported.IsAway());
    m_reported.bSessionLocked = true;
}

void CAwayState::OnSessionUnlock()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    // The flag is cleared first, so the edge carries the state after the unlock.
    m_reported.bSessionLocked = false;
    AddEdge(m_reported.IsAway());
}

void CAwayState::OnSuspend()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    AddEdge(m_reported.IsAway());
    m_reported.bSuspended = true;
}

void CAwayState::OnResume()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_reported.bSuspended = false;
    AddEdge(m_reported.IsAway());
}

void CAwayState::OnSessionEnd()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    AddEdge(m_reported.IsAway());
}

void CAwayState::OnDisplayState(DisplayState state)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    const bool wasOff = m_reported.display == DisplayState::Off;
    m_reported.display = state;
    // The system repeats the state, at registration among others, and a dimmed display is still
    // in use: only a change between off and on is the user coming or going.
    if (wasOff != (state == DisplayState::Off))
        AddEdge(m_reported.IsAway());
}

void CAwayState::AddEdge(bool bAway)
{
    // Runs under the caller's lock; Wake is therefore called while m_lock is held.
    m_edges.push_back(bAway);
    ++m_nReported;
    m_wait.Wake();
}

bool CAwayState::WaitForEdgeSamples(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // Only the edges reported before this call are waited for, not any that arrive while it waits.
    const uint64_t reported = m_nReported;
    return m_edgesTaken.wait_for(lock, limit, [&] { return m_nTaken >= reported; });
}

bool CAwayState::IsScreenSaverRunning()
{
    bool bAway = false;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        bAway = m_reported.IsAway();
    }
    // The scan runs outside the lock, so that the tray window never waits for it.
    return bAway || m_screenSaver.IsScreenSaverRunning();
}

std::vector<char> CAwayState::TakeEdgeLetters()
{
    std::vector<bool> edges;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        edges.swap(m_edges);
        // Marks exactly the swapped-out edges as handed on, so OnEdgeSamplesTaken covers these and
        // no later ones.
        m_nHandedOn = m_nReported;
    }
    bool bSaverChecked = false;
    bool bSaverRunning = false;
    std::vector<char> letters;
    // Away, then three present edges, with no saver running, give SAAA after a single scan.
    for (const bool bAway : edges) {
        if (!bAway && !bSaverChecked) {
            bSaverRunning = m_screenSaver.IsScreenSaverRunning();
            bSaverChecked = true;
        }
        letters.push_back(bAway || bSaverRunning ? 'S' : 'A');
    }
    return letters;
}

void CAwayState::OnEdgeSamplesTaken()
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_nTaken = m_nHandedOn;
    }
    // Notified after the lock is released, so the woken waiter does not block again at once on
    // m_lock.
    m_edgesTaken.notify_all();
}

// Fakes for the recording loop. Each writes what the loop asked of it, in order, into one shared
// journal, so that a test can compare the whole course of a run with the one it expects.
#pragma once

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "recording/recording_loop.h"

using RecordingJournal = std::vector<std::string>;

// "MMDD HHMM": the day and the minute of a sample, as its log file and line give them.
inline std::string FormatSampleTime(const LocalTime& time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d %02d%02d", time.month % 100, time.day % 100, time.hour % 100,
                  time.minute % 100);
    return text;
}

class CFakeRecordingWindow : public IRecordingWindow {
public:
    explicit CFakeRecordingWindow(RecordingJournal& journal) : m_journal(journal) {}

    bool IsSettingsChanged() const override { return m_bSettingsChanged; }
    void ClearSettingsChanged() override
    {
        m_bSettingsChanged = false;
        m_journal.push_back("clear flag");
    }
    void ShowBalloon(const std::string& title, const std::string& text) override
    {
        m_journal.push_back("balloon " + title + " / " + text);
    }
    void ShowRecordingFailed(const LocalTime& since) override
    {
        m_journal.push_back("error state since " + FormatSampleTime(since));
    }
    void ClearRecordingFailed() override { m_journal.push_back("error state off"); }

    bool m_bSettingsChanged = false;

private:
    RecordingJournal& m_journal;
};

// Answers from a script, one per call; no screen saver once the script is used up.
class CFakeScreenSaverDetector : public IScreenSaverDetector {
public:
    bool IsScreenSaverRunning() override
    {
        const size_t call = m_nCalls++;
        return call < m_answers.size() && m_answers[call];
    }

    std::vector<bool> m_answers;
    size_t m_nCalls = 0;
};

// Fails the calls whose numbers (1, 2, ...) are in m_failingCalls, or every call while
// m_bFailing is set.
class CFakeActivityWriter : public IActivityWriter {
public:
    explicit CFakeActivityWriter(RecordingJournal& journal) : m_journal(journal) {}

    bool WriteActivityRecord(const std::string& recordFolder, const ActivitySample& sample) override
    {
        m_folders.push_back(recordFolder);
        const bool ok = !m_bFailing && m_failingCalls.count(m_folders.size()) == 0;
        m_journal.push_back(std::string("write ") + sample.stateLetter + (ok ? "" : " failed"));
        if (ok)
            m_written.push_back(FormatSampleTime(sample.time) + sample.stateLetter);
        return ok;
    }

    std::set<size_t> m_failingCalls;
    bool m_bFailing = false;
    std::vector<std::string> m_folders;
    // The samples written, in order, as "MMDD HHMM" and the letter.
    std::vector<std::string> m_written;

private:
    RecordingJournal& m_journal;
};

// Returns at once. m_onWait runs during each wait (numbered 1, 2, ...), standing for what happens
// meanwhile; wait number m_nStopAt says that the program is ending. A Wake, during a wait or
// before it, ends that wait as woken, as the system's event does.
class CFakeRecordingWait : public IRecordingWait {
public:
    explicit CFakeRecordingWait(RecordingJournal& journal) : m_journal(journal) {}

    WaitEnd Wait(unsigned milliseconds) override
    {
        m_journal.push_back("wait " + std::to_string(milliseconds));
        ++m_nWaits;
        if (m_onWait)
            m_onWait(m_nWaits);
        if (m_nWaits >= m_nStopAt)
            return WaitEnd::Stopped;
        if (!m_bWoken)
            return WaitEnd::Elapsed;
        m_bWoken = false;
        return WaitEnd::Woken;
    }
    void Wake() override { m_bWoken = true; }

    size_t m_nStopAt = 1;
    std::function<void(size_t waitNumber)> m_onWait;

private:
    RecordingJournal& m_journal;
    size_t m_nWaits = 0;
    bool m_bWoken = false;
};

// For the tests of the interval samples: the user never comes or goes.
class CNoDayEdges : public IDayEdges {
public:
    std::vector<char> TakeEdgeLetters() override { return {}; }
    void OnEdgeSamplesTaken() override {}
};

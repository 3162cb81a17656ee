// The recording thread's wait between samples, over two events: the thread sleeps the whole
// interval without waking, yet wakes at once when the user comes or goes and ends at once when the
// program does. Windows only.
#pragma once

#include "recording/recording_wait.h"

class CRecordingWait : public IRecordingWait {
public:
    CRecordingWait();
    ~CRecordingWait() override;
    CRecordingWait(const CRecordingWait&) = delete;
    CRecordingWait& operator=(const CRecordingWait&) = delete;

    // Elapsed after the full time; Woken once for each Wake (or several that came together);
    // Stopped as soon as Stop has been called, also for every later wait and over a Wake. A wait
    // that cannot be made also gives Stopped, so that the loop never spins.
    WaitEnd Wait(unsigned milliseconds) override;
    // Both from another thread.
    void Wake() override;
    void Stop();

private:
    // HANDLEs; this header stays free of <windows.h>.
    void* m_hStop;
    void* m_hWake;
};

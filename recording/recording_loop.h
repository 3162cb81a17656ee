// The recording thread: one sample per interval for as long as the program runs, and one at once
// when the user comes or goes (the day's edges), so that the first and last A of a day fall on
// the minute. Each sample asks whether the user is away and appends the time and the state
// letter to the day's activity log; a failed append is retried once after a second. A sample that
// still cannot be written is kept in memory and written, with its own time, before the next one
// that can be: the first failure of a streak shows an error balloon, and the tray icon shows the
// error state until the kept samples are written. Everything the loop touches comes through small
// interfaces (the context below), so that it runs against fakes in the tests.
#pragma once

#include <string>

#include "platform/local_time.h"
#include "recording/activity_writer.h"
#include "recording/away_state.h"
#include "recording/recording_wait.h"
#include "recording/screen_saver.h"
#include "storage/profile_store.h"

// What the loop needs from the tray window.
class IRecordingWindow {
public:
    virtual ~IRecordingWindow() = default;
    // Set by the tray window once the Settings dialog has stored new settings.
    virtual bool IsSettingsChanged() const = 0;
    virtual void ClearSettingsChanged() = 0;
    virtual void ShowBalloon(const std::string& title, const std::string& text) = 0;
    // The icon's error state: on from the first sample of a streak that could not be written
    // (taken at that time), off once every kept sample is written. Called at the changes only.
    virtual void ShowRecordingFailed(const LocalTime& since) = 0;
    virtual void ClearRecordingFailed() = 0;
};

struct RecordingContext {
    CProfileStore& profile;
    IRecordingWindow& window;
    IScreenSaverDetector& detector;
    IActivityWriter& writer;
    IRecordingWait& wait;
    const IClock& clock;  // the time each sample is taken
    IDayEdges& edges;
};

// The thread's body. Takes the first sample at once, then one per interval until the wait says
// the program is ending. An edge sample is taken as soon as it is reported, and the next sample
// follows it a full interval later; one that would repeat the last sample's minute and letter is
// not written again. At the end the loop tries once more to write the kept samples and returns 0.
// The record folder is read once, at the start, or until it is known when the INI cannot be read
// (samples are kept meanwhile); the interval again after every wait once the settings have changed.
unsigned RecordingThreadProc(RecordingContext& context);

// Copies the folder with its terminator into the path buffer. False, with the buffer untouched,
// when the folder is longer than 260 characters.
bool CopyRecordPath(char (&buffer)[261], const std::string& folder);

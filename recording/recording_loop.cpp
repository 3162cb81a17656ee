#include "recording/recording_loop.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "recording/kept_samples.h"
#include "recording/recording_texts.h"
#include "settings/settings.h"

namespace {

// A stored interval of 0, or text that is no number, would make the loop write without pause,
// and a huge one would overflow the wait in milliseconds. The wait keeps within these bounds; the
// stored value stays as the user left it.
constexpr int kMinIntervalMinutes = 1;
constexpr int kMaxIntervalMinutes = 24 * 60;  // at least one sample a day
constexpr unsigned kMillisecondsPerMinute = 60000;

// Long enough for the time card's reader to let go of the day's file.
constexpr unsigned kRetryDelayMilliseconds = 1000;

unsigned GetWaitMilliseconds(int interval)
{
    const int minutes = std::clamp(interval, kMinIntervalMinutes, kMaxIntervalMinutes);
    return static_cast<unsigned>(minutes) * kMillisecondsPerMinute;
}

ActivitySample TakeNewSample(RecordingContext& context)
{
    const char letter = context.detector.IsScreenSaverRunning() ? 'S' : 'A';
    return {context.clock.Now(), letter};
}

// The record folder, read anew until it is known. Nothing while the INI cannot be read: a guess
// would put the day's records where the time card never looks. A folder too long for the buffer
// is handed on empty, so that every append fails and says so.
std::optional<std::string> ReadRecordFolder(CProfileStore& profile)
{
    const std::optional<std::string> stored = ReadRecordPath(profile);
    if (!stored)
        return std::nullopt;
    char recordFolder[261] = {};
    CopyRecordPath(recordFolder, *stored);
    return std::string(recordFolder);
}

// What the loop carries from one cycle to the next. While the INI could not be read the folder
// is unknown and the interval the default; both are read again before each try until the folder
// is known.
struct RecordingState {
    std::optional<std::string> folder;
    int interval = 0;
    CKeptSamples kept;
    bool bFailing = false;  // the icon shows the error state
};

void ReadSettingsUntilKnown(CProfileStore& profile, RecordingState& state)
{
    if (state.folder)
        return;
    state.folder = ReadRecordFolder(profile);
    state.interval = GetInterval(profile);
}

// The kept samples first, so that every day's file stays in time order.
bool WriteKeptSamples(RecordingContext& context, RecordingState& state)
{
    ReadSettingsUntilKnown(context.profile, state);
    return state.folder && state.kept.WriteOldestFirst(context.writer, *state.folder);
}

bool WriteInOrder(RecordingContext& context, RecordingState& state, const ActivitySample& sample)
{
    return WriteKeptSamples(context, state) && context.writer.WriteActivityRecord(*state.folder, sample);
}

void OnWritten(RecordingContext& context, RecordingState& state)
{
    if (!state.bFailing)
        return;
    state.bFailing = false;
    context.window.ClearRecordingFailed();
}

// The user hears of a failure once per streak, not every interval.
void OnKept(RecordingContext& context, RecordingState& state, const ActivitySample& sample)
{
    state.kept.Keep(sample);
    if (state.bFailing)
        return;
    state.bFailing = true;
    context.window.ShowBalloon(kWriteErrorTitle, kWriteErrorText);
    context.window.ShowRecordingFailed(sample.time);
}

// One sample, and after a failed append one more with a fresh state a second later; that one is
// kept when it fails too. False when the program is ending: a sample not yet written is then kept
// for the last try.
bool TakeSample(RecordingContext& context, RecordingState& state)
{
    ActivitySample sample = TakeNewSample(context);
    if (!WriteInOrder(context, state, sample)) {
        if (!context.wait.Wait(kRetryDelayMilliseconds)) {
            state.kept.Keep(sample);
            return false;
        }
        sample = TakeNewSample(context);
        if (!WriteInOrder(context, state, sample)) {
            OnKept(context, state, sample);
            return true;
        }
    }
    OnWritten(context, state);
    return true;
}

}  // namespace

unsigned RecordingThreadProc(RecordingContext& context)
{
    // The folder is read once it is known: a record folder changed while the program runs is
    // used from the next start on.
    RecordingState state;
    ReadSettingsUntilKnown(context.profile, state);
    context.window.ClearSettingsChanged();
    while (TakeSample(context, state) && context.wait.Wait(GetWaitMilliseconds(state.interval))) {
        // The flag is left set, so from the first saved settings on every cycle reads the
        // interval anew; a change takes effect after the wait that was running when it was made.
        if (context.window.IsSettingsChanged())
            state.interval = GetInterval(context.profile);
    }
    // The program is ending: one last try, without the retry's second, so that a folder that came
    // back since the last sample gets what waits in memory.
    WriteKeptSamples(context, state);
    return 0;
}

bool CopyRecordPath(char (&buffer)[261], const std::string& folder)
{
    if (folder.size() >= sizeof buffer)
        return false;
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return true;
}

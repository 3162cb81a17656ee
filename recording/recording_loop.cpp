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

// A sample's letter as the user's state is now: for every interval sample, and for its retry.
char ReadStateLetter(RecordingContext& context)
{
    return context.detector.IsScreenSaverRunning() ? 'S' : 'A';
}

// Two samples that would give the same line of the same day's log.
bool IsSameLine(const ActivitySample& a, const ActivitySample& b)
{
    return a.stateLetter == b.stateLetter && a.time.year == b.time.year && a.time.month == b.time.month &&
           a.time.day == b.time.day && a.time.hour == b.time.hour && a.time.minute == b.time.minute;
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
    std::optional<ActivitySample> lastSample;  // written or kept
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

// Writes the sample, and after a failed append one more a second later with a fresh time and the
// letter the given function reads then; that one is kept when it fails too. The sample is left
// as the one written or kept. False when the program is ending: a sample not yet written is then
// kept for the last try.
template <typename ReadLetter>
bool WriteOrKeep(RecordingContext& context, RecordingState& state, ActivitySample& sample, ReadLetter readLetter)
{
    if (!WriteInOrder(context, state, sample)) {
        if (context.wait.Wait(kRetryDelayMilliseconds) == WaitEnd::Stopped) {
            state.kept.Keep(sample);
            return false;
        }
        sample = {context.clock.Now(), readLetter()};
        if (!WriteInOrder(context, state, sample)) {
            OnKept(context, state, sample);
            return true;
        }
    }
    OnWritten(context, state);
    return true;
}

template <typename ReadLetter>
bool TakeSample(RecordingContext& context, RecordingState& state, ReadLetter readLetter)
{
    ActivitySample sample{context.clock.Now(), readLetter()};
    const bool running = WriteOrKeep(context, state, sample, readLetter);
    state.lastSample = sample;
    return running;
}

// The interval's sample; its retry reads the state anew, so that a screen saver that started in
// the retry's second shows.
bool TakeIntervalSample(RecordingContext& context, RecordingState& state)
{
    return TakeSample(context, state, [&] { return ReadStateLetter(context); });
}

// The samples for the user's comings and goings reported since the last ones, in order. Each
// keeps the letter of its event, also for a retry. One that would give the last line again is
// left out: a wake-up reported twice, or a lock in the minute of the sample before it.
bool TakeEdgeSamples(RecordingContext& context, RecordingState& state)
{
    bool bRunning = true;
    for (const char letter : context.edges.TakeEdgeLetters()) {
        if (state.lastSample && IsSameLine(*state.lastSample, {context.clock.Now(), letter}))
            continue;
        bRunning = TakeSample(context, state, [letter] { return letter; });
        if (!bRunning)
            break;
    }
    context.edges.OnEdgeSamplesTaken();
    return bRunning;
}

}  // namespace

unsigned RecordingThreadProc(RecordingContext& context)
{
    // The folder is read once it is known: a record folder changed while the program runs is
    // used from the next start on.
    RecordingState state;
    ReadSettingsUntilKnown(context.profile, state);
    context.window.ClearSettingsChanged();
    WaitEnd waitEnd = WaitEnd::Elapsed;  // the first sample at once
    for (;;) {
        if (waitEnd == WaitEnd::Elapsed && !TakeIntervalSample(context, state))
            break;
        // Also what was reported while an interval sample waited for its retry.
        if (!TakeEdgeSamples(context, state))
            break;
        // One wait per interval, ended early only by an edge: the next sample comes a full
        // interval after the last one, whichever it was.
        waitEnd = context.wait.Wait(GetWaitMilliseconds(state.interval));
        if (waitEnd == WaitEnd::Stopped)
            break;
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

#include "recording/recording_loop.h"

#include <algorithm>
#include <cstring>
#include <optional>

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

constexpr char kWriteErrorTitle[] = "ファイル書き込みエラー";
constexpr char kWriteErrorText[] = "時刻の記録に失敗しました。";

unsigned GetWaitMilliseconds(int interval)
{
    const int minutes = std::clamp(interval, kMinIntervalMinutes, kMaxIntervalMinutes);
    return static_cast<unsigned>(minutes) * kMillisecondsPerMinute;
}

char GetStateLetter(IScreenSaverDetector& detector)
{
    return detector.IsScreenSaverRunning() ? 'S' : 'A';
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

// While the INI could not be read the folder is unknown and the interval the default; both are
// read again before each try until the folder is known.
struct RecordingSettings {
    std::optional<std::string> folder;
    int interval = 0;
};

void ReadSettingsUntilKnown(CProfileStore& profile, RecordingSettings& settings)
{
    if (settings.folder)
        return;
    settings.folder = ReadRecordFolder(profile);
    settings.interval = GetInterval(profile);
}

bool WriteSample(RecordingContext& context, RecordingSettings& settings)
{
    ReadSettingsUntilKnown(context.profile, settings);
    return settings.folder && context.writer.WriteActivityRecord(*settings.folder, GetStateLetter(context.detector));
}

// One sample, and after a failed append (or while the folder is unknown) one more with a fresh
// state a second later; the user hears of the second failure. False when the program is ending.
bool TakeSample(RecordingContext& context, RecordingSettings& settings)
{
    if (WriteSample(context, settings))
        return true;
    if (!context.wait.Wait(kRetryDelayMilliseconds))
        return false;
    if (!WriteSample(context, settings))
        context.window.ShowBalloon(kWriteErrorTitle, kWriteErrorText);
    return true;
}

}  // namespace

unsigned RecordingThreadProc(RecordingContext& context)
{
    // The folder is read once it is known: a record folder changed while the program runs is
    // used from the next start on.
    RecordingSettings settings;
    ReadSettingsUntilKnown(context.profile, settings);
    context.window.ClearSettingsChanged();
    for (;;) {
        if (!TakeSample(context, settings))
            return 0;
        if (!context.wait.Wait(GetWaitMilliseconds(settings.interval)))
            return 0;
        // The flag is left set, so from the first saved settings on every cycle reads the
        // interval anew; a change takes effect after the wait that was running when it was made.
        if (context.window.IsSettingsChanged())
            settings.interval = GetInterval(context.profile);
    }
}

bool CopyRecordPath(char (&buffer)[261], const std::string& folder)
{
    if (folder.size() >= sizeof buffer)
        return false;
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return true;
}

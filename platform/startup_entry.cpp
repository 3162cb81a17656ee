#include "platform/startup_entry.h"

bool IsTurnedOffByWindows(const std::optional<std::vector<std::uint8_t>>& approval)
{
    // Microsoft does not document this value. Task Manager and Settings write 12 bytes: the first
    // 02 or 06 while the entry is on, 03 or 07 once it is turned off (with the time of that in the
    // last eight), as public reports of Windows 8 to 11 show. So the lowest bit of the first byte
    // says "off"; a value without a byte, or none at all, leaves the entry on, as Windows opens a
    // shortcut it has never been told about.
    return approval && !approval->empty() && ((*approval)[0] & 1) != 0;
}

bool IsStartupEntryChecked(const StartupEntryState& state)
{
    return state.target == StartupShortcutTarget::ThisProgram && !state.bTurnedOffByWindows;
}

StartupEntryChoice ChooseStartupEntry(const StartupEntryState& state)
{
    if (IsStartupEntryChecked(state))
        return {StartupEntryChoice::Shortcut::Delete, false};
    const auto shortcut = state.target == StartupShortcutTarget::ThisProgram ? StartupEntryChoice::Shortcut::Keep
                                                                             : StartupEntryChoice::Shortcut::Write;
    return {shortcut, state.bTurnedOffByWindows};
}

/*
 * Table tests of the pure startup-entry rules, with no file or registry involved.
 * IsTurnedOffByWindows is checked against raw approval values. IsStartupEntryChecked and
 * ChooseStartupEntry are checked together on each combination of shortcut target and turned-off
 * flag.
 */
#include "platform/startup_entry.h"

#include <gtest/gtest.h>

namespace {

using Shortcut = StartupEntryChoice::Shortcut;
using Target = StartupShortcutTarget;

struct ApprovalCase {
    const char* name;
    std::optional<std::vector<std::uint8_t>> approval;
    bool bTurnedOff;
};

TEST(StartupEntryTest, TheFirstByteOfWhatWindowsKeepsSaysWhetherTheEntryIsOff)
{
    // Only the lowest bit of the first byte decides. 0x02 and 0x06 are even, so the entry is on;
    // 0x03 and 0x07 are odd, so it is off. "on again, time kept" has the same last eight bytes as
    // "off", which shows those bytes are ignored.
    const ApprovalCase cases[] = {
        {"never touched", std::nullopt, false},
        {"empty value", std::vector<std::uint8_t>{}, false},
        {"on", std::vector<std::uint8_t>{0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"on, other kind", std::vector<std::uint8_t>{0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"off", std::vector<std::uint8_t>{0x03, 0, 0, 0, 0x17, 0x79, 0xBD, 0x01, 0x17, 0xD9, 0xD1, 0x01}, true},
        {"off, other kind", std::vector<std::uint8_t>{0x07, 0, 0, 0, 0x71, 0xC9, 0x33, 0xAE, 0x16, 0xD9, 0xD1, 0x01},
         true},
        {"off, one byte", std::vector<std::uint8_t>{0x03}, true},
        {"on again, time kept", std::vector<std::uint8_t>{0x02, 0, 0, 0, 0x17, 0x79, 0xBD, 0x01, 0x17, 0xD9, 0xD1, 0x01},
         false},
    };
    for (const ApprovalCase& c : cases)
        EXPECT_EQ(IsTurnedOffByWindows(c.approval), c.bTurnedOff) << c.name;
}

struct EntryCase {
    const char* name;
    StartupEntryState state;
    bool bChecked;
    Shortcut shortcut;
    bool bSendToSettings;
};

TEST(StartupEntryTest, TheCheckMarkAndTheChoiceFollowWhatWindowsWillStart)
{
    // Only ThisProgram and not turned off is checked, and it gives Delete. Any other state writes
    // the shortcut, except that an unchanged ThisProgram is kept. bSendToSettings simply copies
    // the turned-off flag.
    const EntryCase cases[] = {
        {"absent", {Target::Missing, false}, false, Shortcut::Write, false},
        {"present", {Target::ThisProgram, false}, true, Shortcut::Delete, false},
        {"present and turned off", {Target::ThisProgram, true}, false, Shortcut::Keep, true},
        {"pointing elsewhere", {Target::Elsewhere, false}, false, Shortcut::Write, false},
        {"pointing elsewhere and turned off", {Target::Elsewhere, true}, false, Shortcut::Write, true},
        // Windows keeps the state after the shortcut is deleted, and applies it to a new one.
        {"absent, turned off before", {Target::Missing, true}, false, Shortcut::Write, true},
    };
    // Both functions see the same state, so the check mark and the action of a choice cannot
    // disagree.
    for (const EntryCase& c : cases) {
        EXPECT_EQ(IsStartupEntryChecked(c.state), c.bChecked) << c.name;
        const StartupEntryChoice choice = ChooseStartupEntry(c.state);
        EXPECT_EQ(choice.shortcut, c.shortcut) << c.name;
        EXPECT_EQ(choice.bSendToSettings, c.bSendToSettings) << c.name;
    }
}

}  // namespace

/*
 * Exercises CStartupShortcut on real files in a temporary folder, and on the real per-user
 * StartupApproved key. The fixture makes Japanese paths in code page 932 and converts them to
 * UTF-16. The shortcut's file name equals kLinkName, so ReadState finds the value that SetApproval
 * writes there, and TearDown deletes that value after each test.
 */
#include "platform/startup_shortcut_win32.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/text_win32.h"
#include "tests/temp_folder.h"

namespace {

constexpr wchar_t kStartupApprovedKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\StartupFolder";

class StartupShortcutTest : public testing::Test {
protected:
    // Removes what a test wrote in Task Manager's place.
    void TearDown() override { RegDeleteKeyValueW(HKEY_CURRENT_USER, kStartupApprovedKey, kLinkName); }

    std::wstring InTemp(const char* name) const { return Cp932ToWide(m_temp / name); }
    // Goes through ReadState, so each call also reads the registry value.
    StartupShortcutTarget TargetOf(const CStartupShortcut& shortcut) const { return shortcut.ReadState().target; }

    // Writes the value Task Manager writes when the user turns the entry on or off.
    static void SetApproval(const std::vector<std::uint8_t>& bytes)
    {
        // An ASSERT in a helper only returns from the helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kStartupApprovedKey, kLinkName, REG_BINARY, bytes.data(),
                                  static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }

    // Japanese in the shortcut's name, the name Windows keeps its state under.
    static constexpr wchar_t kLinkName[] = L"表示.lnk";
    // Declared before m_link and m_target, since members are initialised in declaration order and
    // InTemp uses m_temp.
    CTempFolder m_temp;
    // Japanese and a 0x5C second byte in the paths, as a user's folder may have.
    const std::wstring m_link = InTemp("表示.lnk");
    // The executable is never created: Set stores the path as given, and ReadTarget compares the
    // raw stored path.
    const std::wstring m_target = InTemp("勤怠\\Tarvelo.exe");
};

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

// Missing, then ThisProgram, and a second Set(true) saves over the existing file. After Set(false)
// it is Missing again, and a second Set(false) still succeeds because DeleteFileW's
// ERROR_FILE_NOT_FOUND counts as deleted.
TEST_F(StartupShortcutTest, SetCreatesAShortcutToTheTargetAndUnsetDeletesIt)
{
    const CStartupShortcut shortcut(m_link, m_target);
    EXPECT_EQ(TargetOf(shortcut), StartupShortcutTarget::Missing) << "default: off";

    ASSERT_TRUE(shortcut.Set(true));
    EXPECT_TRUE(Exists(m_link));
    EXPECT_EQ(TargetOf(shortcut), StartupShortcutTarget::ThisProgram);
    ASSERT_TRUE(shortcut.Set(true)) << "setting twice keeps it";
    EXPECT_EQ(TargetOf(shortcut), StartupShortcutTarget::ThisProgram);

    ASSERT_TRUE(shortcut.Set(false));
    EXPECT_FALSE(Exists(m_link));
    EXPECT_EQ(TargetOf(shortcut), StartupShortcutTarget::Missing);
    EXPECT_TRUE(shortcut.Set(false)) << "a shortcut already gone counts as deleted";
}

// Both objects share one link file, so each sees the other's target as Elsewhere.
TEST_F(StartupShortcutTest, AShortcutToAnotherCopyLeadsElsewhereUntilSetAgain)
{
    const CStartupShortcut other(m_link, InTemp("Old\\Tarvelo.exe"));
    ASSERT_TRUE(other.Set(true));
    const CStartupShortcut shortcut(m_link, m_target);
    EXPECT_EQ(TargetOf(shortcut), StartupShortcutTarget::Elsewhere);

    ASSERT_TRUE(shortcut.Set(true));

    EXPECT_EQ(TargetOf(shortcut), StartupShortcutTarget::ThisProgram);
    EXPECT_EQ(TargetOf(other), StartupShortcutTarget::Elsewhere);
}

TEST_F(StartupShortcutTest, TargetsCompareWithoutRegardToCase)
{
    ASSERT_TRUE(CStartupShortcut(m_link, m_target).Set(true));
    // CompareStringOrdinal is called with ignore-case set to TRUE.
    EXPECT_EQ(TargetOf(CStartupShortcut(m_link, InTemp("勤怠\\TARVELO.EXE"))), StartupShortcutTarget::ThisProgram);
}

TEST_F(StartupShortcutTest, AFileThatIsNoShortcutLeadsElsewhere)
{
    // The file exists, so it is not Missing, but Load fails, which gives Elsewhere.
    WriteTestFile(m_temp / "表示.lnk", "not a shortcut");
    EXPECT_EQ(TargetOf(CStartupShortcut(m_link, m_target)), StartupShortcutTarget::Elsewhere);
}

TEST_F(StartupShortcutTest, SetFailsWhereTheShortcutCannotBeWritten)
{
    // The folder "missing" does not exist, so Save fails and no file appears.
    const CStartupShortcut shortcut(InTemp("missing\\Tarvelo.lnk"), m_target);
    EXPECT_FALSE(shortcut.Set(true));
    EXPECT_EQ(TargetOf(shortcut), StartupShortcutTarget::Missing);
}

// The state is read under the shortcut's file name, as Task Manager writes it, and only read:
// writing and deleting the shortcut leave it as it was.
TEST_F(StartupShortcutTest, TheStateWindowsKeepsUnderTheShortcutsNameIsReadAndLeftAlone)
{
    const CStartupShortcut shortcut(m_link, m_target);
    ASSERT_TRUE(shortcut.Set(true));
    EXPECT_FALSE(shortcut.ReadState().bTurnedOffByWindows) << "never touched";

    const std::vector<std::uint8_t> off = {0x03, 0, 0, 0, 0x17, 0x79, 0xBD, 0x01, 0x17, 0xD9, 0xD1, 0x01};
    ASSERT_NO_FATAL_FAILURE(SetApproval(off));
    EXPECT_TRUE(shortcut.ReadState().bTurnedOffByWindows);
    EXPECT_EQ(TargetOf(shortcut), StartupShortcutTarget::ThisProgram);
    // No value exists under that name; the nullopt this gives reads as on.
    EXPECT_FALSE(CStartupShortcut(InTemp("他.lnk"), m_target).ReadState().bTurnedOffByWindows)
        << "another shortcut's name";

    ASSERT_TRUE(shortcut.Set(false));
    ASSERT_TRUE(shortcut.Set(true));
    // The buffer is larger than the 12 bytes written; RegGetValueW sets size to the count it
    // copied, and resize trims to that.
    std::vector<std::uint8_t> kept(16);
    DWORD size = static_cast<DWORD>(kept.size());
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, kStartupApprovedKey, kLinkName, RRF_RT_REG_BINARY, nullptr, kept.data(),
                           &size),
              ERROR_SUCCESS);
    kept.resize(size);
    EXPECT_EQ(kept, off);
    EXPECT_TRUE(shortcut.ReadState().bTurnedOffByWindows);

    // The first byte 0x02 has its low bit clear, so the entry reads as on again.
    ASSERT_NO_FATAL_FAILURE(SetApproval({0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(shortcut.ReadState().bTurnedOffByWindows);
}

#include "platform/startup_shortcut_win32.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "platform/text_win32.h"
#include "tests/temp_folder.h"

namespace {

class StartupShortcutTest : public testing::Test {
protected:
    std::wstring InTemp(const char* name) const { return Cp932ToWide(m_temp / name); }

    CTempFolder m_temp;
    // Japanese and a 0x5C second byte in the paths, as a user's folder may have.
    const std::wstring m_link = InTemp("表示.lnk");
    const std::wstring m_target = InTemp("勤怠\\Tarvelo.exe");
};

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

TEST_F(StartupShortcutTest, SetCreatesAShortcutToTheTargetAndUnsetDeletesIt)
{
    const CStartupShortcut shortcut(m_link, m_target);
    EXPECT_FALSE(shortcut.IsSet()) << "default: off";

    ASSERT_TRUE(shortcut.Set(true));
    EXPECT_TRUE(Exists(m_link));
    EXPECT_TRUE(shortcut.IsSet());
    ASSERT_TRUE(shortcut.Set(true)) << "setting twice keeps it";
    EXPECT_TRUE(shortcut.IsSet());

    ASSERT_TRUE(shortcut.Set(false));
    EXPECT_FALSE(Exists(m_link));
    EXPECT_FALSE(shortcut.IsSet());
    EXPECT_TRUE(shortcut.Set(false)) << "a shortcut already gone counts as deleted";
}

TEST_F(StartupShortcutTest, AShortcutToAnotherCopyIsNotSetUntilSetAgain)
{
    const CStartupShortcut other(m_link, InTemp("Old\\Tarvelo.exe"));
    ASSERT_TRUE(other.Set(true));
    const CStartupShortcut shortcut(m_link, m_target);
    EXPECT_FALSE(shortcut.IsSet());

    ASSERT_TRUE(shortcut.Set(true));

    EXPECT_TRUE(shortcut.IsSet());
    EXPECT_FALSE(other.IsSet());
}

TEST_F(StartupShortcutTest, TargetsCompareWithoutRegardToCase)
{
    ASSERT_TRUE(CStartupShortcut(m_link, m_target).Set(true));
    EXPECT_TRUE(CStartupShortcut(m_link, InTemp("勤怠\\TARVELO.EXE")).IsSet());
}

TEST_F(StartupShortcutTest, AFileThatIsNoShortcutIsNotSet)
{
    WriteTestFile(m_temp / "表示.lnk", "not a shortcut");
    EXPECT_FALSE(CStartupShortcut(m_link, m_target).IsSet());
}

TEST_F(StartupShortcutTest, SetFailsWhereTheShortcutCannotBeWritten)
{
    const CStartupShortcut shortcut(InTemp("missing\\Tarvelo.lnk"), m_target);
    EXPECT_FALSE(shortcut.Set(true));
    EXPECT_FALSE(shortcut.IsSet());
}

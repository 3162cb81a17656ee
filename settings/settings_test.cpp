/*
 * Tests the settings functions against a real INI file in a temporary folder. Most fixture tests
 * write the file's raw text, call a getter, and compare both the value handed out and the text
 * left behind, so a stored default and an untouched file are checked in one pass. Further tests
 * cover the profile path built from the executable's, values refused for line breaks, two threads
 * writing at once, and ParseClockTimeOr. The store's read retries report their waits to
 * m_readRetryWait, which one test inspects.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/file_system.h"
#include "tests/instant_wait.h"
#include "tests/temp_folder.h"

namespace {

// Members are built in declaration order, so m_profile comes last: it takes m_temp's path and the
// wait object.
class SettingsTest : public testing::Test {
protected:
    // The file's raw bytes, line ends included, so tests see exactly what was written.
    std::string IniText() const { return ReadTestFile(m_profile.GetPath()); }
    void SetIni(std::string_view text) { WriteTestFile(m_profile.GetPath(), text); }

    CTempFolder m_temp;
    CInstantWait m_readRetryWait;
    CProfileStore m_profile{m_temp / "Tarvelo.ini", m_readRetryWait};
};

// Built with plain rfind, apart from GetExecutableFolder, as the expected value.
std::string ExecutableFolder()
{
    const std::string executable = GetExecutablePath();
    return executable.substr(0, executable.rfind('\\'));
}

}  // namespace

TEST(ProfilePath, ReplacesTheLastThreeCharactersWithIni)
{
    // Only the last three characters change, whatever their case; the double-byte folder name
    // stays as it was.
    EXPECT_EQ(MakeProfilePath("C:\\Tools\\Tarvelo.exe"), "C:\\Tools\\Tarvelo.ini");
    EXPECT_EQ(MakeProfilePath("C:\\Tools\\Tarvelo.EXE"), "C:\\Tools\\Tarvelo.ini");
    EXPECT_EQ(MakeProfilePath("C:\\表\\t.exe"), "C:\\表\\t.ini");
}

TEST_F(SettingsTest, WithoutAnIniTheRecordFolderIsTheExecutablesAndIsStored)
{
    EXPECT_EQ(ReadRecordPath(m_profile), ExecutableFolder());
    // The new file holds one section and one key, with CR LF line ends.
    EXPECT_EQ(IniText(), "[SETTING]\r\nRECORD_PATH=" + ExecutableFolder() + "\r\n");
}

// Another program holds the INI without sharing: here its path is a folder, which exists and
// cannot be read as a file. The folder is unknown then, which no folder may stand for.
TEST_F(SettingsTest, AnIniThatCannotBeReadGivesNoRecordFolderAndStoresNone)
{
    ASSERT_TRUE(CreateFolder(m_profile.GetPath()));
    EXPECT_EQ(ReadRecordPath(m_profile), std::nullopt);
    // The folder is left in place: nothing was written over it.
    EXPECT_TRUE(PathExists(m_profile.GetPath()));
    EXPECT_EQ(m_readRetryWait.m_waits, std::vector<unsigned>(4, 200)) << "tried five times, 200 ms apart";
}

// The stored folder loses up to three trailing backslashes; the stored text stays as it was. One
// that is empty then stands for the executable's folder, which is stored in its place.
TEST_F(SettingsTest, RecordFolderLosesUpToThreeTrailingBackslashesAndAnEmptyOneIsTheExecutables)
{
    const std::string executables = ExecutableFolder();
    // storedAfter differs from stored only where the executable's folder replaces an empty or
    // backslash-only one; dropped backslashes are never written back.
    const struct {
        std::string stored;
        std::string returned;
        std::string storedAfter;
    } cases[] = {
        {"C:\\Work", "C:\\Work", "C:\\Work"},
        {"C:\\Work\\", "C:\\Work", "C:\\Work\\"},
        {"C:\\Work\\\\\\\\", "C:\\Work\\", "C:\\Work\\\\\\\\"},
        {"C:\\勤務表", "C:\\勤務表", "C:\\勤務表"},  // ends in 0x5C as the second byte of 表
        {"C:\\勤務表\\", "C:\\勤務表", "C:\\勤務表\\"},
        {"D:\\ソ\\\\", "D:\\ソ", "D:\\ソ\\\\"},
        {"", executables, executables},
        {"\\", executables, executables},
        {"\\\\\\", executables, executables},
        {"\\\\\\\\", executables, executables},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The INTERVAL line after the key checks that storing the folder replaces that line alone.
        SetIni("[SETTING]\r\nRECORD_PATH=" + c.stored + "\r\nINTERVAL=5\r\n");
        EXPECT_EQ(ReadRecordPath(m_profile), c.returned);
        EXPECT_EQ(IniText(), "[SETTING]\r\nRECORD_PATH=" + c.storedAfter + "\r\nINTERVAL=5\r\n");
    }
}

// A default time missing or empty is stored as the built-in one; any time is handed out as its
// first two and last two characters.
TEST_F(SettingsTest, DefaultTimesAreStoredWhenMissingOrEmptyAndHandedOutAsFirstTwoAndLastTwo)
{
    // Short or odd texts show FirstTwoAndLastTwo as it is: "9" gives "99", "12" gives "1212", and
    // "7:05" gives "7:" and "05" back together. None of these is rewritten, as only an empty value
    // is.
    const struct {
        std::string (*get)(CProfileStore&);
        const char* ini;
        const char* handedOut;
        const char* iniAfter;
    } cases[] = {
        {GetWorkStart, "", "0930", "[DEFAULT]\r\nWORK_START_HHMM=09:30\r\n"},
        {GetWorkEnd, "[DEFAULT]\r\nWORK_START_HHMM=09:30\r\n", "1830",
         "[DEFAULT]\r\nWORK_START_HHMM=09:30\r\nWORK_END_HHMM=18:30\r\n"},
        {GetWorkStart, "[DEFAULT]\r\nWORK_START_HHMM=\r\n", "0930", "[DEFAULT]\r\nWORK_START_HHMM=09:30\r\n"},
        {GetWorkEnd, "[DEFAULT]\r\nWORK_END_HHMM=08:45\r\n", "0845", "[DEFAULT]\r\nWORK_END_HHMM=08:45\r\n"},
        {GetWorkEnd, "[DEFAULT]\r\nWORK_END_HHMM=1830\r\n", "1830", "[DEFAULT]\r\nWORK_END_HHMM=1830\r\n"},
        {GetWorkEnd, "[DEFAULT]\r\nWORK_END_HHMM=9\r\n", "99", "[DEFAULT]\r\nWORK_END_HHMM=9\r\n"},
        {GetWorkEnd, "[DEFAULT]\r\nWORK_END_HHMM=12\r\n", "1212", "[DEFAULT]\r\nWORK_END_HHMM=12\r\n"},
        {GetWorkEnd, "[DEFAULT]\r\nWORK_END_HHMM=7:05\r\n", "7:05", "[DEFAULT]\r\nWORK_END_HHMM=7:05\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        SetIni(c.ini);
        // Each row starts from its own INI text, so a default stored by one row never reaches the
        // next.
        EXPECT_EQ(c.get(m_profile), c.handedOut);
        EXPECT_EQ(IniText(), c.iniAfter);
    }
}

TEST_F(SettingsTest, SettingATimeStoresHourColonMinute)
{
    SetWorkStart(m_profile, "07:05");
    SetWorkEnd(m_profile, "0705");
    EXPECT_EQ(IniText(), "[DEFAULT]\r\nWORK_START_HHMM=07:05\r\nWORK_END_HHMM=07:05\r\n");
    // Reading back after setting gives the four characters: the stored colon is dropped again.
    EXPECT_EQ(GetWorkStart(m_profile), "0705");
}

TEST_F(SettingsTest, AMissingEmptyOrNegativeNumberStoresAndGivesItsDefault)
{
    // Notable rows: "abc" reads as 0, which is not negative and so is kept unwritten; 300 for the
    // break passes though above BREAK_MINUTES_MAX; and a missing DEFAULT section is appended after
    // a blank line.
    const struct {
        int (*get)(CProfileStore&);
        const char* ini;
        int value;
        const char* iniAfter;
    } cases[] = {
        {GetInterval, "", 5, "[SETTING]\r\nINTERVAL=5\r\n"},
        {GetInterval, "[SETTING]\r\nINTERVAL=-3\r\n", 5, "[SETTING]\r\nINTERVAL=5\r\n"},
        {GetInterval, "[SETTING]\r\nINTERVAL=10\r\n", 10, "[SETTING]\r\nINTERVAL=10\r\n"},
        {GetInterval, "[SETTING]\r\nINTERVAL=0\r\n", 0, "[SETTING]\r\nINTERVAL=0\r\n"},
        {GetInterval, "[SETTING]\r\nINTERVAL=abc\r\n", 0, "[SETTING]\r\nINTERVAL=abc\r\n"},
        {GetInterval, "[SETTING]\r\nINTERVAL=\r\n", 5, "[SETTING]\r\nINTERVAL=5\r\n"},
        {GetShowThisMonth, "", 0, "[SETTING]\r\nSHOW_THIS_MONTH=0\r\n"},
        {GetShowThisMonth, "[SETTING]\r\nSHOW_THIS_MONTH=-1\r\n", 0, "[SETTING]\r\nSHOW_THIS_MONTH=0\r\n"},
        {GetShowThisMonth, "[SETTING]\r\nSHOW_THIS_MONTH=1\r\n", 1, "[SETTING]\r\nSHOW_THIS_MONTH=1\r\n"},
        {GetShowThisMonth, "[SETTING]\r\nSHOW_THIS_MONTH=2\r\n", 2, "[SETTING]\r\nSHOW_THIS_MONTH=2\r\n"},
        {GetBreakMinutes, "", 60, "[DEFAULT]\r\nBREAK_MINUTES=60\r\n"},
        {GetBreakMinutes, "[DEFAULT]\r\nBREAK_MINUTES=\r\n", 60, "[DEFAULT]\r\nBREAK_MINUTES=60\r\n"},
        {GetBreakMinutes, "[DEFAULT]\r\nBREAK_MINUTES=-5\r\n", 60, "[DEFAULT]\r\nBREAK_MINUTES=60\r\n"},
        {GetBreakMinutes, "[DEFAULT]\r\nBREAK_MINUTES=0\r\n", 0, "[DEFAULT]\r\nBREAK_MINUTES=0\r\n"},
        {GetBreakMinutes, "[DEFAULT]\r\nBREAK_MINUTES=45\r\n", 45, "[DEFAULT]\r\nBREAK_MINUTES=45\r\n"},
        {GetBreakMinutes, "[DEFAULT]\r\nBREAK_MINUTES=300\r\n", 300, "[DEFAULT]\r\nBREAK_MINUTES=300\r\n"},
        // In its own section: the same key under SETTING is not the break.
        {GetBreakMinutes, "[SETTING]\r\nBREAK_MINUTES=30\r\n", 60,
         "[SETTING]\r\nBREAK_MINUTES=30\r\n\r\n[DEFAULT]\r\nBREAK_MINUTES=60\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        SetIni(c.ini);
        EXPECT_EQ(c.get(m_profile), c.value);
        EXPECT_EQ(IniText(), c.iniAfter);
    }
}

TEST_F(SettingsTest, ReadingGivesWhatGettingGivesAndNeverWrites)
{
    // The texts mix missing, empty, negative, non-numeric and out-of-range values, so the getters
    // have defaults to write.
    const char* const inis[] = {
        "",
        "[DEFAULT]\r\nWORK_START_HHMM=\r\nWORK_END_HHMM=\r\nBREAK_MINUTES=-1\r\n",
        "[DEFAULT]\r\nWORK_START_HHMM=0745\r\nWORK_END_HHMM=9\r\nBREAK_MINUTES=30\r\n",
        "[DEFAULT]\r\nWORK_START_HHMM=25:00\r\nBREAK_MINUTES=abc\r\n",
    };
    for (const char* ini : inis) {
        SetIni(ini);
        // The Read calls come first and the file is checked before any Get call, since the Get
        // calls may write defaults that would hide a write by a Read call.
        const std::string start = ReadWorkStart(m_profile);
        const std::string end = ReadWorkEnd(m_profile);
        const int breakMinutes = ReadBreakMinutes(m_profile);
        EXPECT_EQ(IniText(), ini) << "read only";
        EXPECT_EQ(start, GetWorkStart(m_profile)) << ini;
        EXPECT_EQ(end, GetWorkEnd(m_profile)) << ini;
        EXPECT_EQ(breakMinutes, GetBreakMinutes(m_profile)) << ini;
    }
    // Without a file none is created.
    ASSERT_TRUE(DeleteFilePath(m_profile.GetPath()));
    EXPECT_EQ(ReadWorkStart(m_profile), "0930");
    EXPECT_EQ(ReadWorkEnd(m_profile), "1830");
    EXPECT_EQ(ReadBreakMinutes(m_profile), 60);
    EXPECT_FALSE(PathExists(m_profile.GetPath()));
}

TEST_F(SettingsTest, AFailedWriteIsSilentAndTheValueStillServes)
{
    // A folder where the INI file should be: nothing can be written.
    ASSERT_TRUE(CreateFolder(m_profile.GetPath()));
    // Reads of a folder fail, so the getters hand out defaults without storing them; the direct
    // WriteInt shows that a write there reports false.
    EXPECT_EQ(GetInterval(m_profile), 5);
    EXPECT_EQ(GetWorkStart(m_profile), "0930");
    EXPECT_FALSE(m_profile.WriteInt(SETTING, INTERVAL, 5));
}

TEST_F(SettingsTest, ValuesWithLineBreaksAreNotWritten)
{
    SetIni("[SETTING]\r\nINTERVAL=5\r\n");
    // A value with CR LF would start a new line, here a section [X]; the store refuses it and
    // leaves the file as it was.
    EXPECT_FALSE(m_profile.WriteString(SETTING, RECORD_PATH, "C:\\a\r\n[X]"));
    EXPECT_EQ(IniText(), "[SETTING]\r\nINTERVAL=5\r\n");
}

TEST_F(SettingsTest, TwoThreadsWritingDifferentKeysLoseNothing)
{
    constexpr int kWrites = 40;
    // Each thread writes its own key from 1 to kWrites; both keys must end at kWrites, so neither
    // thread's writes may undo the other's.
    auto writer = [this](const char* key) {
        for (int i = 1; i <= kWrites; ++i)
            ASSERT_TRUE(m_profile.WriteInt(SETTING, key, i));
    };
    std::thread first(writer, "FIRST");
    std::thread second(writer, "SECOND");
    first.join();
    second.join();
    EXPECT_EQ(m_profile.ReadInt(SETTING, "FIRST", -1), kWrites);
    EXPECT_EQ(m_profile.ReadInt(SETTING, "SECOND", -1), kWrites);
}

TEST(ParseClockTimeOr, GivesTheFallbackOnlyWhereTheStoredTextIsNoTime)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"08:05", "08:05"}, {"0805", "08:05"}, {"930", "09:30"}, {"25:00", "09:30"}, {"07:60", "09:30"}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseClockTimeOr(c.stored, WORK_START_DEFAULT).FormatHourMinute(), c.shown) << c.stored;
}

/*
 * Tests CheckProgramFolders over a table of executable paths and INI contents, each case in a
 * fresh temporary folder. Every case checks the verdict, and also that the INI is left byte for
 * byte as written, or still absent. The length cases sit on each side of a limit. A second test
 * makes the INI unreadable and expects Usable, with the store having waited.
 */
#include "settings/program_folders.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "tests/instant_wait.h"
#include "tests/temp_folder.h"

namespace {

// A path of exactly that many bytes: the start, then filler, then the end.
std::string PathOfBytes(size_t size, const std::string& start, const std::string& end = "")
{
    // Start and end must fit within size: the filler count is an unsigned difference.
    return start + std::string(size - start.size() - end.size(), 'x') + end;
}

std::string Repeat(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// A short executable path whose folder name holds double-byte characters; only RECORD_PATH decides
// the cases that use it.
const char kExecutable[] = "C:\\勤怠\\Tarvelo.exe";

std::string IniWithRecordPath(const std::string& folder)
{
    return "[SETTING]\r\nRECORD_PATH=" + folder + "\r\n";
}

struct FolderCase {
    const char* what;
    std::string executable;
    std::string ini;  // empty: no INI file
    FolderCheck expected;
};

TEST(CheckProgramFolders, SaysWhatKeepsTheProgramFromItsFoldersAndWritesNothing)
{
    // Worked limits: a record folder of 231 bytes plus the 28 bytes of data\YYYYMM.tsv.001.bak.tmp
    // makes 259, the most allowed, while 232 makes 260. "D:\" plus 115 characters of two bytes
    // each is 3 + 230 = 233 bytes, also over 231.
    const FolderCase cases[] = {
        {"no INI: the executable's own folder", kExecutable, "", FolderCheck::Usable},
        {"a Japanese record folder", kExecutable, IniWithRecordPath("D:\\タイムカード\\"), FolderCheck::Usable},
        {"RECORD_PATH of backslashes alone", kExecutable, IniWithRecordPath("\\\\\\"), FolderCheck::Usable},
        {"a verbatim path", kExecutable, IniWithRecordPath("\\\\?\\D:\\記録"), FolderCheck::Usable},
        {"the executable's path code page 932 cannot write", "", "", FolderCheck::ExecutableFolderUnnamed},
        {"a character lost from a UTF-8 INI", kExecutable, IniWithRecordPath("D:\\?ukasz\\記録"),
         FolderCheck::RecordFolderUnnamed},
        {"a lost character after a verbatim prefix", kExecutable, IniWithRecordPath("\\\\?\\D:\\?ukasz"),
         FolderCheck::RecordFolderUnnamed},
        {"a lead byte at the end", kExecutable, IniWithRecordPath("D:\\記録\x81"), FolderCheck::RecordFolderUnnamed},
        {"a lead byte before a byte that cannot follow it", kExecutable, IniWithRecordPath("D:\\\x81 x"),
         FolderCheck::RecordFolderUnnamed},
        // Under the record folder the longest path is data\YYYYMM.tsv.001.bak.tmp, 28 bytes more,
        // and 259 is the most Windows takes.
        {"a record folder of 231 bytes", kExecutable, IniWithRecordPath(PathOfBytes(231, "D:\\")),
         FolderCheck::Usable},
        {"a record folder of 232 bytes", kExecutable, IniWithRecordPath(PathOfBytes(232, "D:\\")),
         FolderCheck::RecordFolderTooLong},
        {"115 Japanese characters count 230 bytes", kExecutable,
         IniWithRecordPath("D:\\" + Repeat("記", 115)), FolderCheck::RecordFolderTooLong},
        {"the executable's folder of 231 bytes", PathOfBytes(231, "C:\\") + "\\Tarvelo.exe", "",
         FolderCheck::Usable},
        {"the executable's folder of 232 bytes as the record folder", PathOfBytes(232, "C:\\") + "\\Tarvelo.exe",
         IniWithRecordPath(""), FolderCheck::ExecutableFolderTooLong},
        // The INI is replaced through a temporary file: its path with ".tmp" must fit.
        {"an INI of 255 bytes", PathOfBytes(255, "C:\\", "\\Tarvelo.exe"), IniWithRecordPath("D:\\記録"),
         FolderCheck::Usable},
        {"an INI of 256 bytes", PathOfBytes(256, "C:\\", "\\Tarvelo.exe"), IniWithRecordPath("D:\\記録"),
         FolderCheck::ExecutableFolderTooLong},
    };
    for (const FolderCase& c : cases) {
        CTempFolder temp;
        CInstantWait wait;
        CProfileStore profile(temp / "Tarvelo.ini", wait);
        // An empty ini leaves the temporary folder without an INI file.
        if (!c.ini.empty())
            WriteTestFile(profile.GetPath(), c.ini);
        EXPECT_EQ(CheckProgramFolders(c.executable, profile), c.expected) << c.what;
        // The check may read the INI but must not change it.
        EXPECT_EQ(ReadTestFile(profile.GetPath()), c.ini) << c.what;
        // With no INI to start with, the check must not have created one.
        EXPECT_EQ(PathExists(profile.GetPath()), !c.ini.empty()) << c.what;
    }
}

// Another program holds the INI: the record folder is unknown for now, and the recording thread
// waits until it can read it.
TEST(CheckProgramFolders, AnIniThatCannotBeReadLeavesTheProgramToWait)
{
    CTempFolder temp;
    CInstantWait wait;
    CProfileStore profile(temp / "Tarvelo.ini", wait);
    // A folder at the INI's path cannot be read as a file; a non-empty m_waits shows the store's
    // read went through its wait instead of failing at once.
    ASSERT_TRUE(CreateFolder(profile.GetPath()));
    EXPECT_EQ(CheckProgramFolders(kExecutable, profile), FolderCheck::Usable);
    EXPECT_FALSE(wait.m_waits.empty());
}

}  // namespace

// Windows only: an append cut short by a full disk, and the system's UTF-16 names. Windows code
// cannot fill a disk by itself; the ctest entry FileSystemOnAFullDisk.UnderWine
// (platform/CMakeLists.txt) runs that test under Wine with a file-size limit and names the limit
// in TARVELO_FILE_SIZE_LIMIT.
#include "platform/file_system.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/text_win32.h"
#include "tests/temp_folder.h"

TEST(FileSystemOnAFullDisk, AnAppendThatDoesNotFitLeavesNoPartOfItsBytes)
{
    const char* limit = std::getenv("TARVELO_FILE_SIZE_LIMIT");
    if (limit == nullptr)
        GTEST_SKIP() << "runs only under the file-size limit of FileSystemOnAFullDisk.UnderWine";
    CTempFolder temp;
    const std::string path = temp / "0701.log";
    // Room for three more bytes: the next line's write stops part-way, then fails.
    const std::string log(std::strtoul(limit, nullptr, 10) - 3, 'x');
    WriteTestFile(path, log);
    EXPECT_FALSE(AppendToFile(path, "0905A\r\n"));
    const std::string after = ReadTestFile(path);
    EXPECT_EQ(after.size(), log.size()) << "the file ends in " << after.substr(log.size() - 2);
    EXPECT_TRUE(after == log);
}

// The ctest entry FileSystemOnAWesternCodePage.UnderWine (tests/CMakeLists.txt) runs the file
// layer's tests where the ANSI code page is not 932 and names the one it set up.
TEST(WesternCodePage, IsTheOneTheRunSetUp)
{
    const char* expected = std::getenv("TARVELO_ANSI_CODE_PAGE");
    if (expected == nullptr)
        GTEST_SKIP() << "runs only under FileSystemOnAWesternCodePage.UnderWine";
    EXPECT_EQ(GetACP(), static_cast<UINT>(std::strtoul(expected, nullptr, 10)));
}

// The system names files in UTF-16; the program's paths are their code page 932 forms, whatever
// the ANSI code page.
TEST(FileSystemNames, AreTheCodePage932FormsOfTheSystemsNames)
{
    CTempFolder temp;
    const std::wstring folder = Cp932ToWide(temp.Path());
    ASSERT_TRUE(CreateDirectoryW((folder + L"\\タイムカード").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((folder + L"\\\u0141\u00F3d\u017A").c_str(), nullptr));  // Łódź

    EXPECT_TRUE(FolderExists(temp / "タイムカード"));
    ASSERT_TRUE(CreateFolder(temp / "タイムカード\\勤務表"));
    ASSERT_TRUE(AppendToFile(temp / "タイムカード\\勤務表\\0701.log", "0900A\r\n"));
    EXPECT_NE(GetFileAttributesW((folder + L"\\タイムカード\\勤務表\\0701.log").c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(ReplaceFileContents(temp / "タイムカード\\勤務表\\200807.tsv", "line\r\n"));
    std::string contents;
    ASSERT_TRUE(ReadWholeFile(temp / "タイムカード\\勤務表\\200807.tsv", contents));
    EXPECT_EQ(contents, "line\r\n");
    EXPECT_EQ(ListFolderNames(temp / "タイムカード"), std::vector<std::string>{"勤務表"});
    // A folder whose name code page 932 lacks is left out of the list, not turned into "?".
    EXPECT_EQ(ListFolderNames(temp.Path()), std::vector<std::string>{"タイムカード"});
}

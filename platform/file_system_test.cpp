/*
 * Checks the file layer through its public functions, each test working in a fresh CTempFolder
 * with paths written as code page 932 byte strings and backslash separators. The tests cover which
 * paths can be named, existence checks, folder creation, appends and their clash with an exclusive
 * reader, whole-file reads, replacement through a ".tmp" file beside the target, folder listing,
 * deletion and the executable's own path.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/temp_folder.h"

TEST(FileSystem, NamesAPathOnlyWhenEveryByteFormsACharacter)
{
    // An empty path counts as nameable, because it has no byte that fails to form a character; the
    // existence checks below still report it as absent.
    const struct {
        const char* path;
        bool nameable;
    } cases[] = {
        {"", true},
        {"C:\\Tools\\Tarvelo.exe", true},
        {"C:\\勤怠\\タイムカード\\data", true},
        {"C:\\勤務表\\ｶｰﾄﾞ", true},  // a 0x5C second byte; half-width katakana
        {"C:\\勤怠\x81", false},       // a lead byte alone at the end
        {"C:\\\x81 x", false},         // a lead byte before a byte that cannot follow it
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanNamePath(c.path), c.nameable) << c.path;
}

TEST(FileSystem, TellsWhetherAnEntryExists)
{
    CTempFolder temp;
    EXPECT_TRUE(PathExists(temp.Path()));
    EXPECT_FALSE(PathExists(temp / "missing"));
    // The empty path is absent even though CanNamePath accepts it.
    EXPECT_FALSE(PathExists(""));
    WriteTestFile(temp / "file", "x");
    EXPECT_TRUE(PathExists(temp / "file"));
}

TEST(FileSystem, TellsAFolderFromAFile)
{
    CTempFolder temp;
    WriteTestFile(temp / "file", "x");
    ASSERT_TRUE(CreateFolder(temp / "勤務表"));
    EXPECT_TRUE(FolderExists(temp.Path()));
    EXPECT_TRUE(FolderExists(temp / "勤務表"));
    EXPECT_FALSE(FolderExists(temp / "file"));
    EXPECT_FALSE(FolderExists(temp / "missing"));
    EXPECT_FALSE(FolderExists(""));
}

TEST(FileSystem, CreatesAFolderOnlyOnce)
{
    CTempFolder temp;
    EXPECT_TRUE(CreateFolder(temp / "data"));
    EXPECT_TRUE(PathExists(temp / "data"));
    // A second create of the same folder fails, so true means this call made the folder.
    EXPECT_FALSE(CreateFolder(temp / "data"));
    // Parents are not made: the intermediate folder does not exist, so the create fails.
    EXPECT_FALSE(CreateFolder(temp / "missing\\data"));
}

TEST(FileSystem, HandlesFolderNamesEndingInADoubleByteBackslash)
{
    // The second byte of "表" is 0x5C: a separator-blind path split would break this name.
    CTempFolder temp;
    const std::string folder = temp / "勤務表";
    ASSERT_TRUE(CreateFolder(folder));
    ASSERT_TRUE(AppendToFile(folder + "\\0701.log", "0900A\r\n"));
    std::string contents;
    ASSERT_TRUE(ReadFileExclusive(folder + "\\0701.log", contents));
    EXPECT_EQ(contents, "0900A\r\n");
    // The test's own reader sees the same bytes at the same name.
    EXPECT_EQ(ReadTestFile(folder + "\\0701.log"), "0900A\r\n");
}

TEST(FileSystem, AppendsAtTheEndAndCreatesTheFile)
{
    CTempFolder temp;
    const std::string path = temp / "0701.log";
    ASSERT_TRUE(AppendToFile(path, "0900A\r\n"));
    // The second line lands after the first rather than overwriting it.
    ASSERT_TRUE(AppendToFile(path, "0905S\r\n"));
    EXPECT_EQ(ReadTestFile(path), "0900A\r\n0905S\r\n");
}

TEST(FileSystem, AppendFailsWhereAFolderHasTheFilesName)
{
    CTempFolder temp;
    ASSERT_TRUE(CreateFolder(temp / "0701.log"));
    // Opening a folder as a file fails, so the append reports false.
    EXPECT_FALSE(AppendToFile(temp / "0701.log", "0900A\r\n"));
}

TEST(FileSystem, ExclusiveReadReadsWholeFileAndNeedsAnExistingOne)
{
    CTempFolder temp;
    // The preset text is replaced, not added to: after the successful read below, contents equals
    // the file exactly.
    std::string contents = "stale";
    EXPECT_FALSE(ReadFileExclusive(temp / "missing.log", contents));
    EXPECT_FALSE(PathExists(temp / "missing.log"));  // never created
    // 200000 bytes checks that the whole file comes back, not just a first piece of it.
    const std::string large(200000, 'x');
    WriteTestFile(temp / "large", large);
    ASSERT_TRUE(ReadFileExclusive(temp / "large", contents));
    EXPECT_EQ(contents, large);
}

TEST(FileSystem, ReplacesContentAndLeavesNoTemporaryFile)
{
    CTempFolder temp;
    const std::string path = temp / "202607.tsv";
    ASSERT_TRUE(ReplaceFileContents(path, "first\r\n"));
    EXPECT_EQ(ReadTestFile(path), "first\r\n");
    ASSERT_TRUE(ReplaceFileContents(path, "second\r\n"));
    EXPECT_EQ(ReadTestFile(path), "second\r\n");
    // The ".tmp" file written beside the target is gone after a successful replace.
    EXPECT_FALSE(PathExists(path + ".tmp"));
}

TEST(FileSystem, FailedReplaceLeavesNothingBehind)
{
    CTempFolder temp;
    // The parent folder does not exist, so neither the temporary file nor the target can be
    // written.
    EXPECT_FALSE(ReplaceFileContents(temp / "missing\\202607.tsv", "x"));
    // A folder where the file should be cannot be replaced by a file.
    ASSERT_TRUE(CreateFolder(temp / "202607.tsv"));
    EXPECT_FALSE(ReplaceFileContents(temp / "202607.tsv", "x"));
    // A failed replace removes its temporary file too.
    EXPECT_FALSE(PathExists(temp / "202607.tsv.tmp"));
}

TEST(FileSystem, ReadsWholeFileWithOrdinarySharing)
{
    CTempFolder temp;
    std::string contents;
    EXPECT_FALSE(ReadWholeFile(temp / "missing.ini", contents));
    WriteTestFile(temp / "a.ini", "[SETTING]\r\n");
    ASSERT_TRUE(ReadWholeFile(temp / "a.ini", contents));
    EXPECT_EQ(contents, "[SETTING]\r\n");
}

TEST(FileSystem, DeletesAFile)
{
    CTempFolder temp;
    WriteTestFile(temp / "old", "x");
    EXPECT_TRUE(DeleteFilePath(temp / "old"));
    EXPECT_FALSE(PathExists(temp / "old"));
    // A second delete of the same path returns false, so true means a file was removed.
    EXPECT_FALSE(DeleteFilePath(temp / "old"));
}

TEST(FileSystem, KnowsTheExecutablesPath)
{
    const std::string path = GetExecutablePath();
    EXPECT_TRUE(PathExists(path)) << path;
    // The tests run from an executable whose name contains "tarvelo_tests".
    EXPECT_NE(path.find("tarvelo_tests"), std::string::npos) << path;
}

TEST(FileSystem, AppendFailsWhileAnExclusiveReaderHoldsTheFileAndSucceedsAfter)
{
    CTempFolder temp;
    const std::string path = temp / "0701.log";
    ASSERT_TRUE(AppendToFile(path, "0900A\r\n"));
    {
        CExclusiveFile reader;
        ASSERT_TRUE(reader.Open(path));
        // While an exclusive reader holds the file, an append fails and so does a second exclusive
        // open.
        EXPECT_FALSE(AppendToFile(path, "0905A\r\n"));
        CExclusiveFile second;
        EXPECT_FALSE(second.Open(path));
        std::string contents;
        ASSERT_TRUE(reader.ReadAll(contents));
        EXPECT_EQ(contents, "0900A\r\n");
    }
    // Closing the reader at the end of the scope lets appends work again. The refused append wrote
    // nothing, so the file holds exactly the two lines that were accepted.
    ASSERT_TRUE(AppendToFile(path, "0906A\r\n"));
    EXPECT_EQ(ReadTestFile(path), "0900A\r\n0906A\r\n");
}

TEST(FileSystem, ListsTheFoldersInAFolder)
{
    CTempFolder temp;
    // A folder that does not exist lists as empty rather than failing.
    EXPECT_TRUE(ListFolderNames(temp / "missing").empty());
    ASSERT_TRUE(CreateFolder(temp / "200807"));
    ASSERT_TRUE(CreateFolder(temp / "勤務表"));
    // A file is left out of the list, even one named like a month folder.
    WriteTestFile(temp / "200806", "a file, not a folder");
    std::vector<std::string> names = ListFolderNames(temp.Path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"200807", "勤務表"}));
}

TEST(FileSystem, APathThatCodePage932CannotWriteNamesNoFile)
{
    CTempFolder temp;
    const std::string lone = temp / "\x81";  // a lead byte alone
    EXPECT_FALSE(CreateFolder(lone));
    EXPECT_FALSE(PathExists(lone));
    EXPECT_FALSE(ReplaceFileContents(lone, "x"));
    EXPECT_FALSE(AppendToFile(lone, "x"));
    // An empty listing shows that none of the refused calls created an entry.
    EXPECT_TRUE(ListFolderNames(temp.Path()).empty());
}

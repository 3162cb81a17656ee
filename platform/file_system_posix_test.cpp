// POSIX only: the system's UTF-8 names, and faults that need a child process of their own.
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/child_process_posix.h"
#include "tests/temp_folder.h"

TEST(FileSystemOnAFullDisk, AnAppendThatDoesNotFitLeavesNoPartOfItsBytes)
{
    CTempFolder temp;
    const std::string path = temp / "0701.log";
    WriteTestFile(path, "0900A\r\n");
    // Room for three more bytes: the next line's write stops part-way, then fails.
    const std::optional<bool> appended =
        RunInChildProcess([] { return LimitFileSize(10); }, [&] { return AppendToFile(path, "0905A\r\n"); });
    EXPECT_EQ(appended, std::optional<bool>(false));
    EXPECT_EQ(ReadTestFile(path), "0900A\r\n");
    // The retry, once there is room again, writes a whole line after the whole lines.
    ASSERT_TRUE(AppendToFile(path, "0906A\r\n"));
    EXPECT_EQ(ReadTestFile(path), "0900A\r\n0906A\r\n");
}

namespace {

// The temporary folder as the system names it (its path is plain ASCII).
std::filesystem::path SystemFolder(const CTempFolder& temp)
{
    std::string path = temp.Path();
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

TEST(FileSystemNames, AreTheSystemsUtf8NamesOfTheProgramsCodePage932Paths)
{
    const struct {
        const char* utf8;
        std::string cp932;
    } names[] = {{u8"タイムカード", "タイムカード"}, {u8"月", "月"}, {u8"ドキュメント", "ドキュメント"}};
    CTempFolder temp;
    // Folders made by the user, named in UTF-8 as every program here names them.
    for (const auto& name : names) {
        std::filesystem::create_directories(SystemFolder(temp) / name.utf8 / "data");
        std::ofstream(SystemFolder(temp) / name.utf8 / "data" / "200807.tsv", std::ios::binary) << "line\r\n";
    }
    for (const auto& name : names) {
        const std::string data = temp / name.cp932 + "\\data";
        EXPECT_TRUE(FolderExists(data)) << name.utf8;
        std::string content;
        EXPECT_TRUE(ReadFileExclusive(data + "\\200807.tsv", content)) << name.utf8;
        EXPECT_EQ(content, "line\r\n") << name.utf8;
        // What the program creates carries the same UTF-8 name.
        ASSERT_TRUE(CreateFolder(data + "\\200807")) << name.utf8;
        EXPECT_TRUE(std::filesystem::is_directory(SystemFolder(temp) / name.utf8 / "data" / "200807")) << name.utf8;
    }
    std::vector<std::string> listed = ListFolderNames(temp.Path());
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> expected = {names[0].cp932, names[1].cp932, names[2].cp932};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
}

TEST(FileSystemNames, AFolderWhoseNameCodePage932LacksIsLeftOutOfTheList)
{
    CTempFolder temp;
    ASSERT_FALSE(ReplaceFileContents(temp / "\x81", "x"));
    EXPECT_TRUE(std::filesystem::is_empty(SystemFolder(temp))) << "a refused name leaves no temporary file";
    // A UTF-8 name is left out, not mangled.
    std::filesystem::create_directories(SystemFolder(temp) / u8"한글");
    ASSERT_TRUE(CreateFolder(temp / "200807"));
    EXPECT_EQ(ListFolderNames(temp.Path()), std::vector<std::string>{"200807"});
}

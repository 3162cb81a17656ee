/*
 * Creates a scratch folder under the system temp directory for each test and removes it on
 * destruction. The folder is named from the running gtest suite and test plus a process-wide
 * counter. It is stored in the program's backslash form, and every helper maps such a path back
 * through ToFilesystemPath before touching the disk.
 */
#include "tests/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#ifdef _WIN32
#include "platform/text_win32.h"
#else
#include "platform/system_text_posix.h"
#endif

namespace {

std::string ToWindowsPath(std::string path)
{
    for (char& ch : path) {
        if (ch == '/')
            ch = '\\';
    }
    return path;
}

std::filesystem::path ToFilesystemPath(const std::string& path)
{
#ifdef _WIN32
    // As the program's file layer names it: code page 932 whatever the ANSI code page, which a
    // narrow std::filesystem::path would take instead.
    return std::filesystem::path(Cp932ToWide(path));
#else
    // As the program's file layer names it: UTF-8, with slashes.
    std::string native;
    EXPECT_TRUE(MakeSystemPath(path, native)) << "no system name for " << path;
    return std::filesystem::path(native);
#endif
}

// Atomic, so folders created from different threads still get distinct numbers.
std::atomic<int> g_folderCount{0};

}  // namespace

CTempFolder::CTempFolder()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "tarvelo-test";
    if (test != nullptr)
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    // Parameterized names such as "Suite/0" become "Suite_0", keeping the name a single path
    // component.
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-')
            ch = '_';
    }
    // The counter makes two folders in one test distinct, e.g. "...-Name-3" and "...-Name-4".
    name += "-" + std::to_string(++g_folderCount);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    // Clears whatever an earlier run left under the same name, so each test starts empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    m_path = ToWindowsPath(folder.string());
}

CTempFolder::~CTempFolder()
{
    // Errors are swallowed so a destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(ToFilesystemPath(m_path), ignored);
}

std::string CTempFolder::operator/(std::string_view relative) const
{
    return m_path + "\\" + std::string(relative);
}

void WriteTestFile(const std::string& path, std::string_view bytes)
{
    std::ofstream file(ToFilesystemPath(path), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // ASSERT_TRUE here only returns from this helper, so the calling test continues.
    ASSERT_TRUE(file.good()) << "cannot write " << path;
}

std::string ReadTestFile(const std::string& path)
{
    std::ifstream file(ToFilesystemPath(path), std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void SetTestPermissions(const std::string& path, std::filesystem::perms permissions)
{
    std::error_code error;
    std::filesystem::permissions(ToFilesystemPath(path), permissions, error);
    ASSERT_FALSE(error) << "cannot set the permissions of " << path << ": " << error.message();
}

void RemoveTestFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove_all(ToFilesystemPath(path), error);
    ASSERT_FALSE(error) << "cannot remove " << path << ": " << error.message();
}

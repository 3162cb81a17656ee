/*
 * Tests ReadToEnd against FakeFile, an in-memory reader that hands out the bytes of a Pattern text
 * in pieces of at most step bytes. It then either ends with 0 or fails with -1. Each test passes
 * the reader through std::ref, because ReadToEnd takes it by value: every call then advances the
 * same position, and the test can still compare the result with file.bytes afterwards.
 */
#include "platform/read_to_end.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace {

// A file that gives at most step bytes a read, and fails instead of its end when failAtEnd.
struct FakeFile {
    std::string bytes;
    size_t step;
    bool failAtEnd = false;
    size_t at = 0;

    // Copies min(room, step, bytes left) bytes. For example, with step 7000 and a block of 16384,
    // each read gives 7000 bytes. Once every byte has been given, each later call returns 0, or -1
    // when failAtEnd is set.
    long long operator()(char* buffer, size_t room)
    {
        if (at == bytes.size())
            return failAtEnd ? -1 : 0;
        const size_t got = std::min({room, step, bytes.size() - at});
        std::memcpy(buffer, bytes.data() + at, got);
        at += got;
        return static_cast<long long>(got);
    }
};

// Repeats the alphabet, so Pattern(28) is "abcdefghijklmnopqrstuvwxyzab". A shifted or dropped
// block would show up as a mismatch.
std::string Pattern(size_t length)
{
    std::string text(length, ' ');
    for (size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

}  // namespace

TEST(ReadToEndTest, GivesExactlyTheFilesBytesWhateverTheStringHeldBefore)
{
    const struct {
        const char* name;
        std::string before;  // what the reused string held
        size_t length;       // of the file
        size_t step;         // bytes a read at most
    } cases[] = {
        {"an empty file", "", 0, 100},
        {"an empty file into a used string", Pattern(50), 0, 100},
        {"a file in one read", "", 10080, 1 << 20},
        {"a file read a byte at a time", "", 300, 1},
        {"a shorter file over a longer one", Pattern(20000) + "!", 10080, 1 << 20},
        {"a longer file over a shorter one", "!" + Pattern(9), 100000, 7000},
        {"the same length again", std::string(10080, '!'), 10080, 4096},
    };
    for (const auto& c : cases) {
        std::string contents = c.before;
        // For the 100000-byte case, the reads return 14 × 7000, then 2000, then 0.
        FakeFile file{Pattern(c.length), c.step};
        EXPECT_TRUE(ReadToEnd(contents, std::ref(file))) << c.name;
        EXPECT_EQ(contents, file.bytes) << c.name;
    }
}

TEST(ReadToEndTest, AFailedReadIsFalseAndKeepsTheBytesReadBefore)
{
    std::string contents = Pattern(30000);
    // Two reads of 7 bytes, then -1. The 30000 bytes held before must be gone, leaving exactly the
    // 14 bytes that were read.
    FakeFile file{"0912A\r\n0913A\r\n", 7, true};
    EXPECT_FALSE(ReadToEnd(contents, std::ref(file)));
    EXPECT_EQ(contents, file.bytes);
}

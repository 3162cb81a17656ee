/*
 * Checks that INI text written by the program and the same text saved as UTF-8, with or without a
 * byte-order mark, decode to the same values, and that a write keeps each file's encoding.
 */
#include "storage/ini_file_text.h"

#include <gtest/gtest.h>

#include "storage/ini_text.h"

namespace {

// The same settings as the program writes them and as Notepad saves them.
const char kCp932[] = "[SETTING]\r\nRECORD_PATH=D:\\勤務表\r\nINTERVAL=5\r\n";
const char kUtf8[] = u8"[SETTING]\r\nRECORD_PATH=D:\\勤務表\r\nINTERVAL=5\r\n";
// The same UTF-8 bytes behind a byte-order mark.
const std::string kUtf8WithMark = std::string("\xEF\xBB\xBF") + kUtf8;

TEST(IniFileTextTest, ReadsTheRecordFolderWhateverTheEncoding)
{
    // The three encodings of one file must all read alike.
    for (const std::string& bytes : {std::string(kCp932), std::string(kUtf8), kUtf8WithMark}) {
        const std::string text = DecodeIniText(bytes);
        EXPECT_EQ(FindProfileValue(text, "SETTING", "RECORD_PATH"), "D:\\勤務表") << bytes;
        EXPECT_EQ(ReadProfileInt(text, "SETTING", "INTERVAL", -1), 5) << bytes;
    }
}

TEST(IniFileTextTest, WritesAKeyInTheFileOwnEncoding)
{
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {kCp932, "[SETTING]\r\nRECORD_PATH=E:\\記録\r\nINTERVAL=5\r\n"},
        {kUtf8, u8"[SETTING]\r\nRECORD_PATH=E:\\記録\r\nINTERVAL=5\r\n"},
        // The mark stays, and the first section is the one found: no second [SETTING].
        {kUtf8WithMark, "\xEF\xBB\xBF" + std::string(u8"[SETTING]\r\nRECORD_PATH=E:\\記録\r\nINTERVAL=5\r\n")},
        {"\xEF\xBB\xBF[SETTING]\r\n", "\xEF\xBB\xBF" + std::string(u8"[SETTING]\r\nRECORD_PATH=E:\\記録\r\n")},
        // ASCII alone is the program's own file.
        {"[SETTING]\r\n", "[SETTING]\r\nRECORD_PATH=E:\\記録\r\n"},
    };
    for (const auto& c : cases) {
        const std::string written = SetIniFileValue(c.before, "SETTING", "RECORD_PATH", "E:\\記録");
        EXPECT_EQ(written, c.after) << c.before;
        // Decoding what was written must give the value back, whatever encoding the write chose.
        EXPECT_EQ(FindProfileValue(DecodeIniText(written), "SETTING", "RECORD_PATH"), "E:\\記録") << c.before;
    }
}

TEST(IniFileTextTest, WritingKeepsCharactersThatCodePage932CannotHold)
{
    // The emoji in the comment line has no code page 932 form; it survives only because the UTF-8
    // file is edited as UTF-8.
    const std::string before = std::string("\xEF\xBB\xBF") + u8"; \U0001F600\r\n[SETTING]\r\nINTERVAL=5\r\n";
    EXPECT_EQ(SetIniFileValue(before, "SETTING", "INTERVAL", "10"),
              std::string("\xEF\xBB\xBF") + u8"; \U0001F600\r\n[SETTING]\r\nINTERVAL=10\r\n");
}

}  // namespace

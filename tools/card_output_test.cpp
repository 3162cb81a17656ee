#include "tools/card_output.h"

#include <gtest/gtest.h>

namespace {

const char* NameOf(StreamForm::Kind kind)
{
    switch (kind) {
    case StreamForm::kConsoleCharacters:
        return "console characters";
    case StreamForm::kUtf8Bytes:
        return "UTF-8";
    case StreamForm::kCp932Bytes:
        return "code page 932";
    }
    return "?";
}

}  // namespace

TEST(CardOutput, EachStreamGetsTheFormOfItsSystemAndPlace)
{
    const std::optional<CardEncoding> none;
    const struct {
        CardSystem system;
        bool toConsole;
        std::optional<CardEncoding> asked;
        StreamForm::Kind kind;
        bool crlf;
    } cases[] = {
        // Windows, a file or a pipe: what Japanese Excel and Notepad open, unless UTF-8 is asked.
        {CardSystem::kWindows, false, none, StreamForm::kCp932Bytes, true},
        {CardSystem::kWindows, false, CardEncoding::kCp932, StreamForm::kCp932Bytes, true},
        {CardSystem::kWindows, false, CardEncoding::kUtf8, StreamForm::kUtf8Bytes, false},
        // Windows, a console: characters, whatever was asked.
        {CardSystem::kWindows, true, none, StreamForm::kConsoleCharacters, true},
        {CardSystem::kWindows, true, CardEncoding::kCp932, StreamForm::kConsoleCharacters, true},
        {CardSystem::kWindows, true, CardEncoding::kUtf8, StreamForm::kConsoleCharacters, true},
        // Linux, a file or a pipe: UTF-8 unless code page 932 is asked; LF always.
        {CardSystem::kPosix, false, none, StreamForm::kUtf8Bytes, false},
        {CardSystem::kPosix, false, CardEncoding::kUtf8, StreamForm::kUtf8Bytes, false},
        {CardSystem::kPosix, false, CardEncoding::kCp932, StreamForm::kCp932Bytes, false},
        // Linux, a terminal: UTF-8, the locale's, whatever was asked.
        {CardSystem::kPosix, true, none, StreamForm::kUtf8Bytes, false},
        {CardSystem::kPosix, true, CardEncoding::kCp932, StreamForm::kUtf8Bytes, false},
    };
    for (const auto& c : cases) {
        const StreamForm form = ChooseStreamForm(c.system, c.toConsole, c.asked);
        const std::string where = std::string(c.system == CardSystem::kWindows ? "Windows" : "POSIX") +
                                  (c.toConsole ? ", console, " : ", redirected, ") +
                                  (!c.asked ? "nothing asked" : c.asked == CardEncoding::kUtf8 ? "utf-8" : "cp932");
        EXPECT_STREQ(NameOf(form.kind), NameOf(c.kind)) << where;
        EXPECT_EQ(form.crlf, c.crlf) << where;
    }
}

TEST(CardOutput, ShapesTheProgramsTextIntoTheFormsBytesAndLineEnds)
{
    // 元日 in code page 932 is 8C B3 93 FA, in UTF-8 E5 85 83 E6 97 A5.
    const std::string text = "2024-01-01\t元日\n\n表\n";
    const struct {
        StreamForm form;
        std::string bytes;
    } cases[] = {
        {{StreamForm::kCp932Bytes, true}, "2024-01-01\t\x8C\xB3\x93\xFA\r\n\r\n\x95\x5C\r\n"},
        {{StreamForm::kCp932Bytes, false}, "2024-01-01\t\x8C\xB3\x93\xFA\n\n\x95\x5C\n"},
        {{StreamForm::kUtf8Bytes, false}, "2024-01-01\t\xE5\x85\x83\xE6\x97\xA5\n\n\xE8\xA1\xA8\n"},
        {{StreamForm::kUtf8Bytes, true}, "2024-01-01\t\xE5\x85\x83\xE6\x97\xA5\r\n\r\n\xE8\xA1\xA8\r\n"},
        // A console's writer turns code page 932 into characters itself.
        {{StreamForm::kConsoleCharacters, true}, "2024-01-01\t\x8C\xB3\x93\xFA\r\n\r\n\x95\x5C\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShapeStreamText(text, c.form), c.bytes) << NameOf(c.form.kind) << (c.form.crlf ? " CR LF" : " LF");
    }
    EXPECT_EQ(ShapeStreamText("", {StreamForm::kCp932Bytes, true}), "");
    // A line without its end gets none.
    EXPECT_EQ(ShapeStreamText("合計", {StreamForm::kUtf8Bytes, false}), "\xE5\x90\x88\xE8\xA8\x88");
}

#include "platform/text_win32.h"

#include <gtest/gtest.h>

namespace {

struct ConversionCase {
    const char* cp932;
    const wchar_t* wide;
};

// The narrow literals are code page 932, the wide ones UTF-16: the same characters both ways.
const ConversionCase kCases[] = {
    {"", L""},
    {"Tarvelo", L"Tarvelo"},
    {"すでに起動しています。", L"すでに起動しています。"},
    {"表示ソ能", L"表示ソ能"},   // second bytes 0x5C stay inside their characters
    {"ﾀｰﾙ", L"ﾀｰﾙ"},             // half-width katakana are single bytes
};

TEST(Cp932ToWideTest, ConvertsEveryCharacterOfTheCodePage)
{
    for (const ConversionCase& c : kCases)
        EXPECT_EQ(Cp932ToWide(c.cp932), std::wstring(c.wide)) << c.cp932;
}

TEST(Cp932ToWideTest, KeepsTheWholeLengthEvenWithEmbeddedNul)
{
    const std::string text("A\0B", 3);
    EXPECT_EQ(Cp932ToWide(text), std::wstring(L"A\0B", 3));
}

// A name of a file converts both ways exactly, or not at all.
TEST(FileNameConversionTest, ConvertsEveryCharacterOfTheCodePageBothWays)
{
    for (const ConversionCase& c : kCases) {
        std::wstring wide = L"stale";
        ASSERT_TRUE(TryCp932ToWide(c.cp932, wide)) << c.cp932;
        EXPECT_EQ(wide, std::wstring(c.wide)) << c.cp932;
        std::string narrow = "stale";
        ASSERT_TRUE(TryWideToCp932(c.wide, narrow)) << c.cp932;
        EXPECT_EQ(narrow, std::string(c.cp932));
    }
}

TEST(FileNameConversionTest, RefusesBytesThatFormNoCharacter)
{
    const char* const kBroken[] = {
        "\x81",          // a lead byte alone at the end
        "data\x81\x20",  // a lead byte before a byte that cannot follow it
        "\x85\x40",      // a row of the code page with no characters
        "M\xFCller",     // a name written in code page 1252
    };
    for (const char* text : kBroken) {
        std::wstring wide;
        EXPECT_FALSE(TryCp932ToWide(text, wide)) << text;
    }
}

TEST(FileNameConversionTest, RefusesCharactersWithoutAFormOfTheirOwn)
{
    const wchar_t* const kForeign[] = {
        L"\u0141\u00F3d\u017A",  // Łódź: no form at all
        L"Caf\u00E9",              // é: "e" would be a best fit, another name
        L"\U0001F600",             // a character beyond the basic plane
        L"\xD800",                 // half of a surrogate pair
    };
    for (const wchar_t* text : kForeign) {
        std::string narrow;
        EXPECT_FALSE(TryWideToCp932(text, narrow)) << narrow;
    }
}

}  // namespace

// Texts of this program are byte strings in code page 932 (Shift-JIS). A separator search must
// step over double-byte characters: the second byte of 表, ソ or 能 is 0x5C, the backslash, and
// must never be taken for one.
#pragma once

#include <string>
#include <string_view>

// True for a byte that starts a double-byte character in code page 932. Inline: every search
// over a text asks it of each byte.
inline bool IsLeadByte932(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Position of the first occurrence of needle at or after from that starts on a character
// boundary, or std::string::npos.
size_t FindMultiByte(std::string_view text, std::string_view needle, size_t from = 0);

// True when the text's last byte is a lead byte that starts a character of its own, with no
// second byte after it.
bool EndsInLoneLeadByte(std::string_view text);

// Position of the last single-byte character equal to ch, or std::string::npos.
size_t ReverseFindMultiByte(std::string_view text, char ch);

// True when the text's last character is a backslash of its own, not the second byte of a
// double-byte character such as 表 or ソ.
bool EndsWithBackslash(std::string_view text);

// Converting the program's code page 932 texts to and from UTF-8, for files that other programs
// (Notepad on current Windows) save as UTF-8.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 form of a code page 932 text; a byte that starts no character becomes "?".
std::string Cp932ToUtf8(std::string_view text);

// The code page 932 form of a UTF-8 text; a character it cannot hold becomes "?".
std::string Utf8ToCp932(std::string_view text);

// True when the text is well-formed UTF-8 and holds at least one character beyond ASCII. Text in
// code page 932 almost never passes: its lead bytes 0x81-0x9F are UTF-8 continuation bytes, and
// its trail bytes rarely come in the runs that UTF-8 needs.
bool IsUtf8Text(std::string_view text);

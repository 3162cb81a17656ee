// The bytes of an INI file as other programs may save them. The program writes code page 932,
// but Notepad on current Windows saves UTF-8, with or without a byte-order mark. Such a file is
// read in its own encoding, and a key written to it keeps that encoding (and the mark), so that
// both Notepad and the program read it afterwards.
#pragma once

#include <string>
#include <string_view>

// The file's text in code page 932, as the INI reader takes it: a UTF-8 file converted, its mark
// removed.
std::string DecodeIniText(std::string_view bytes);

// The file's bytes with the key set to value (code page 932), in the file's own encoding. A
// file without a mark and without any character beyond ASCII is the program's own: code page 932.
std::string SetIniFileValue(std::string_view bytes, std::string_view section, std::string_view key,
                            std::string_view value);

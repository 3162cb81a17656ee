// Numbers in the program's texts (times, dates, settings, folder names) are read as the C
// runtime's atoi reads them, so that a hand-edited file gives the values it always gave.
#pragma once

#include <string_view>

// Reads a number as the C runtime's atoi does: leading blanks, an optional sign, then decimal
// digits up to the first other byte; 0 when there are no digits. Values beyond int saturate.
int ReadAtoi(std::string_view text);

// Windows only: the wide command line's arguments as the program's texts.
#pragma once

#include <string>
#include <vector>

// Each argument in code page 932. False with a message naming the first argument (counted from
// 1) that holds a character code page 932 lacks, which would otherwise become "?" or a look-alike.
bool MakeArgumentTexts(const std::vector<std::wstring>& wide, std::vector<std::string>& args, std::string& errors);

// Text from one encoding into another through iconv, for the POSIX side of the program's code
// page 932 texts: file names and arguments, UTF-8 files, the console.
#pragma once

#include <string>
#include <string_view>

// Every character that does not convert (a byte that starts none, a character the target lacks,
// one cut at the end) becomes "?" in result, whole with its continuation bytes when from is
// UTF-8; the answer is then false. Without a converter result is the text as it was, and false.
bool ConvertEncoding(const char* to, const char* from, std::string_view text, std::string& result);

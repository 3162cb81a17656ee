// How tarvelo-card meets whoever runs it. Its own texts are code page 932, paths with
// backslashes; the user's are the system's: natively UTF-8 with slashes, on Windows the ANSI
// code page (932 on the systems the program is made for), which the A functions take as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The command line's arguments (without the program name) as the program's texts. False with a
// message when one holds a character that code page 932 lacks: no file of the program can be
// named with it.
bool ReadArguments(int argc, char** argv, std::vector<std::string>& args, std::string& errors);

// The program's path as the user's system writes it, still in the program's code page: natively
// with slashes.
std::string ShowPath(const std::string& path);

// Bytes written unchanged (no CR put before LF on Windows).
void WriteStandardOutput(std::string_view bytes);
// A message in the program's code page, written in the user's encoding.
void WriteStandardError(std::string_view message);

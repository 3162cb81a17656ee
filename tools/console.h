// How tarvelo-card meets whoever runs it. Its own texts are code page 932, paths with
// backslashes; the user's are the system's: natively UTF-8 with slashes, on Windows the wide
// command line and the console's characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/card_output.h"

// The command line's arguments (without the program name) as the program's texts. argc and argv
// are main's; Windows reads its wide command line instead, since main's argv is in the ANSI code
// page, which is 932 only on Japanese systems. False with a message when one holds a character
// that code page 932 lacks: no file of the program can be named with it.
bool ReadArguments(int argc, char** argv, std::vector<std::string>& args, std::string& errors);

// The program's path as the user's system writes it, still in the program's code page: natively
// with slashes.
std::string ShowPath(const std::string& path);

enum class CardStream { kOutput, kErrors };

// Writes the program's text (code page 932, LF line ends) to the stream in the form the stream
// takes there (ChooseStreamForm), with the encoding --encoding asked for, if any.
void WriteCardStream(CardStream stream, std::string_view text, std::optional<CardEncoding> asked);

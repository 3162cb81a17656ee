// The program's texts, paths among them, are code page 932 with backslashes; the system's file
// names and command-line arguments here are UTF-8, the encoding of every locale we run in. This
// is the one place that converts between the two, as the A functions do on Windows.
#pragma once

#include <string>
#include <string_view>

// The program's path as the system writes it: each backslash that is a character of its own
// becomes a slash (the second byte of 表 stays), and the text becomes UTF-8. False when a byte
// forms no character of code page 932.
bool MakeSystemPath(const std::string& path, std::string& systemPath);

// A text of the system (UTF-8) in code page 932. False when it is not UTF-8 or holds a character
// that code page 932 lacks.
bool MakeProgramText(std::string_view systemText, std::string& text);

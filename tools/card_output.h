// What tarvelo-card gives each of its two streams. Its texts are the program's code page 932
// with LF line ends; which characters, bytes and line ends a stream takes depends on the system,
// on whether the stream is a console, and on --encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two encodings that --encoding names.
enum class CardEncoding { kUtf8, kCp932 };

enum class CardSystem { kPosix, kWindows };

// How a stream is written: characters through a Windows console's Unicode output, or bytes in
// one encoding; and whether a line ends in CR LF rather than LF.
struct StreamForm {
    enum Kind { kConsoleCharacters, kUtf8Bytes, kCp932Bytes };
    Kind kind;
    bool crlf;
};

// The form of a stream on the system, to a console (natively a terminal) or not, with the
// encoding --encoding asked for, if any.
StreamForm ChooseStreamForm(CardSystem system, bool toConsole, std::optional<CardEncoding> asked);

// The program's text in the form's line ends and encoding. For a console's characters it stays in
// code page 932, which the console's writer turns into characters.
std::string ShapeStreamText(std::string_view text, StreamForm form);

// The pieces of the program's text files: their lines, and the fields of a time-card line (eight
// fields separated by single TABs, the date's three numbers by "/"). Separators are found with code page 932's lead-byte rules, so the second byte of
// a double-byte character never counts as one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Takes the first line off the content and returns it without its line end: LF ends a line, and
// so does CR LF; a CR elsewhere belongs to its line. A last line without an end counts as well.
// Inline: a month's load takes 44,640 log lines, and out of line each would go through memory.
inline std::string_view TakeLine(std::string_view& content)
{
    const size_t newline = content.find('\n');
    std::string_view line = content.substr(0, newline);
    content.remove_prefix(newline == std::string_view::npos ? content.size() : newline + 1);
    if (newline != std::string_view::npos && !line.empty() && line.back() == '\r')
        line.remove_suffix(1);  // CR LF as well as LF ends a line
    return line;
}

// The content's lines, as TakeLine takes them one after the other.
std::vector<std::string_view> SplitLines(std::string_view content);

// The pieces of the text between occurrences of the delimiter, empty pieces included: k
// delimiters give k + 1 pieces, so the empty text gives one empty piece. The text is read as if
// the delimiter followed it, so a lead byte left alone at the end pairs with that delimiter and
// its piece is lost. The pieces are views into the text: they last as long as it does.
std::vector<std::string_view> SplitString(std::string_view text, char delimiter);

// The text as it can stand in one field: every TAB, CR and LF becomes a blank, and so does a lead
// byte left alone at the end, which would otherwise pair with the TAB after it. A field made so
// never splits or ends its line.
std::string MakeFieldText(std::string_view text);

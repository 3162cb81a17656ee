#include "timecard/field_text.h"

#include "platform/mbstring.h"

std::vector<std::string_view> SplitLines(std::string_view content)
{
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        const size_t newline = content.find('\n');
        std::string_view line = content.substr(0, newline);
        content.remove_prefix(newline == std::string_view::npos ? content.size() : newline + 1);
        if (newline != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);  // CR LF as well as LF ends a line
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> SplitString(std::string_view text, char delimiter)
{
    std::vector<std::string_view> pieces;
    size_t from = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == delimiter) {
            pieces.push_back(text.substr(from, pos - from));
            from = ++pos;
        } else {
            pos += IsLeadByte932(static_cast<unsigned char>(text[pos])) ? 2 : 1;
        }
    }
    // A lead byte at the very end has taken the delimiter that ends the text as its second byte.
    if (pos == text.size())
        pieces.push_back(text.substr(from));
    return pieces;
}

std::string MakeFieldText(std::string_view text)
{
    std::string field(text);
    for (char& ch : field) {
        if (ch == '\t' || ch == '\r' || ch == '\n')
            ch = ' ';
    }
    if (EndsInLoneLeadByte(field))
        field.back() = ' ';
    return field;
}

#include "timecard/field_text.h"

#include <algorithm>

#include "platform/mbstring.h"

std::vector<std::string_view> SplitString(std::string_view text, std::string_view delimiter)
{
    if (delimiter.empty())
        return {text};
    // With the delimiter appended, every piece, the last one included, ends at an occurrence.
    std::string searched(text);
    searched += delimiter;
    std::vector<std::string_view> pieces;
    // Every piece ends at an occurrence, which starts with the delimiter's first byte: one
    // allocation for the list instead of one each time it fills up.
    pieces.reserve(static_cast<size_t>(std::count(searched.begin(), searched.end(), delimiter.front())));
    // Each search starts at a character boundary, so it may take the rest of the text as a text
    // of its own instead of stepping over everything before it again: a long line of many
    // fields costs its length, not its length times its fields. A piece ends at the latest where
    // the appended delimiter starts, so each is a piece of the text itself.
    const std::string_view rest(searched);
    size_t from = 0;
    for (size_t at; (at = FindMultiByte(rest.substr(from), delimiter)) != std::string::npos;
         from += at + delimiter.size())
        pieces.push_back(text.substr(from, at));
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

#include "timecard/field_text.h"

#include <algorithm>

#include "platform/mbstring.h"

std::vector<std::string_view> SplitString(std::string_view text, std::string_view delimiter)
{
    if (delimiter.empty())
        return {text};
    std::vector<std::string_view> pieces;
    // Every piece ends at an occurrence, which starts with the delimiter's first byte: one
    // allocation for the list instead of one each time it fills up.
    pieces.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), delimiter.front())) + 1);
    ForEachPiece(text, delimiter, [&pieces](std::string_view piece) { pieces.push_back(piece); });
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

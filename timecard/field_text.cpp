/*
 * Splits content into lines and lines into fields, stepping over double-byte characters by code
 * page 932 lead bytes, and turns any text into one field's text.
 */
#include "timecard/field_text.h"

#include "platform/mbstring.h"

std::vector<std::string_view> SplitLines(std::string_view content)
{
    std::vector<std::string_view> lines;
    while (!content.empty())
        lines.push_back(TakeLine(content));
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
            // A lead byte and its second byte advance together, so a second byte equal to the
            // delimiter never starts a piece.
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
    // Only the last byte is blanked, so the field keeps its length and earlier pairs stay whole.
    if (EndsInLoneLeadByte(field))
        field.back() = ' ';
    return field;
}

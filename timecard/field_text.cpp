#include "timecard/field_text.h"

#include "platform/mbstring.h"

std::vector<std::string_view> SplitString(std::string_view text, std::string_view delimiter)
{
    if (delimiter.empty())
        return {text};
    // The text is searched as if the delimiter followed it, so that every piece, the last one
    // included, ends at an occurrence; a piece still ends in the text itself, at the latest where
    // that delimiter starts. One pass, each character looked at once.
    const size_t end = text.size() + delimiter.size();
    const auto byteAt = [text, delimiter](size_t pos) {
        return pos < text.size() ? text[pos] : delimiter[pos - text.size()];
    };
    std::vector<std::string_view> pieces;
    // Every piece ends at an occurrence, which starts with the delimiter's first byte: one
    // allocation for the list instead of one each time it fills up.
    size_t firstBytes = 1;
    for (size_t at = text.find(delimiter.front()); at != std::string_view::npos; at = text.find(delimiter.front(), at + 1))
        ++firstBytes;
    pieces.reserve(firstBytes);
    size_t from = 0;
    for (size_t pos = 0; pos + delimiter.size() <= end;) {
        size_t matched = 0;
        while (matched < delimiter.size() && byteAt(pos + matched) == delimiter[matched])
            ++matched;
        if (matched == delimiter.size()) {
            pieces.emplace_back(text.data() + from, pos - from);
            pos += delimiter.size();
            from = pos;
        } else {
            pos += IsLeadByte932(static_cast<unsigned char>(byteAt(pos))) && pos + 1 < end ? 2 : 1;
        }
    }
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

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
    // The text is searched as if the delimiter followed it, so that every piece, the last one
    // included, ends at an occurrence; a piece still ends in the text itself, at the latest where
    // that delimiter starts. Each character is looked at once.
    const char first = delimiter.front();
    size_t from = 0;
    size_t pos = 0;
    // First the positions where an occurrence would lie wholly in the text. Single bytes below
    // 0x80 are stepped over in a loop of their own: only a lead byte decides where the next
    // character starts.
    const size_t lastWhole = text.size() - std::min(text.size(), delimiter.size() - 1);
    while (pos < lastWhole) {
        while (pos < lastWhole && text[pos] != first && static_cast<unsigned char>(text[pos]) < 0x80)
            ++pos;
        if (pos == lastWhole)
            break;
        if (text[pos] == first && text.substr(pos + 1, delimiter.size() - 1) == delimiter.substr(1)) {
            pieces.emplace_back(text.data() + from, pos - from);
            pos += delimiter.size();
            from = pos;
        } else {
            pos += IsLeadByte932(static_cast<unsigned char>(text[pos])) ? 2 : 1;
        }
    }
    // Then the few where it would reach into the appended delimiter. A lead byte pairs with
    // whatever follows it, the appended delimiter's first byte too.
    const size_t end = text.size() + delimiter.size();
    const auto byteAt = [text, delimiter](size_t at) {
        return at < text.size() ? text[at] : delimiter[at - text.size()];
    };
    while (pos + delimiter.size() <= end) {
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

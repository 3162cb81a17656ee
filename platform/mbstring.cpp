#include "platform/mbstring.h"

namespace {

// Length in bytes of the character that starts at pos. A lead byte at the very end of the text
// stands alone.
size_t CharLengthAt(std::string_view text, size_t pos)
{
    return IsLeadByte932(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

}  // namespace

size_t FindMultiByte(std::string_view text, std::string_view needle, size_t from)
{
    if (needle.empty())
        return from <= text.size() ? from : std::string::npos;
    size_t pos = 0;
    while (pos < from && pos < text.size())
        pos += CharLengthAt(text, pos);
    for (; pos + needle.size() <= text.size(); pos += CharLengthAt(text, pos)) {
        // The first byte alone rules out nearly every position without a call to compare, and
        // settles a needle of one byte, a separator, at once.
        if (text[pos] == needle[0] && (needle.size() == 1 || text.compare(pos, needle.size(), needle) == 0))
            return pos;
    }
    return std::string::npos;
}

bool EndsInLoneLeadByte(std::string_view text)
{
    size_t pos = 0;
    while (pos + 1 < text.size())
        pos += CharLengthAt(text, pos);
    return pos + 1 == text.size() && IsLeadByte932(static_cast<unsigned char>(text[pos]));
}

size_t ReverseFindMultiByte(std::string_view text, char ch)
{
    size_t found = std::string::npos;
    for (size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos)) {
        if (text[pos] == ch)
            found = pos;
    }
    return found;
}

bool EndsWithBackslash(std::string_view text)
{
    return !text.empty() && ReverseFindMultiByte(text, '\\') == text.size() - 1;
}

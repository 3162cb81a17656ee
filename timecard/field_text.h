// The texts of a time-card file line: eight fields separated by single TABs, the line ended by
// CR LF. Separators are found with code page 932's lead-byte rules, so the second byte of a
// double-byte character never counts as one.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mbstring.h"

// The pieces of the text between occurrences of the delimiter, empty pieces included: k
// delimiters give k + 1 pieces, so the empty text gives one empty piece. The search runs over the
// text with the delimiter appended, so a lead byte left alone at the end pairs with that
// delimiter and its piece is lost. An empty delimiter gives the whole text as one piece. The pieces
// are views into the text: they last as long as it does.
std::vector<std::string_view> SplitString(std::string_view text, std::string_view delimiter);

// The same pieces of a text, handed to onPiece one by one in order, with no list made: for a
// caller that knows how many to expect. The delimiter must not be empty.
template <class OnPiece>
void ForEachPiece(std::string_view text, std::string_view delimiter, OnPiece onPiece)
{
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
            onPiece(text.substr(from, pos - from));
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
            onPiece(text.substr(from, pos - from));
            pos += delimiter.size();
            from = pos;
        } else {
            pos += IsLeadByte932(static_cast<unsigned char>(byteAt(pos))) && pos + 1 < end ? 2 : 1;
        }
    }
}

// The text as it can stand in one field: every TAB, CR and LF becomes a blank, and so does a lead
// byte left alone at the end, which would otherwise pair with the TAB after it. A field made so
// never splits or ends its line.
std::string MakeFieldText(std::string_view text);

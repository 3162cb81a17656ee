#include "platform/code_page.h"

namespace {

// The number of continuation bytes after a UTF-8 lead byte, or -1 when the byte cannot start a
// character of more than one byte. Overlong and surrogate forms are checked by the caller.
int CountContinuationBytes(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return -1;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The second byte's allowed range narrows for a few leads, which rules out overlong forms,
// surrogates and code points beyond U+10FFFF.
bool IsValidSecondByte(unsigned char lead, unsigned char second)
{
    switch (lead) {
    case 0xE0:
        return second >= 0xA0 && second <= 0xBF;
    case 0xED:
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return IsContinuation(second);
    }
}

}  // namespace

bool IsUtf8Text(std::string_view text)
{
    bool beyondAscii = false;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const int count = CountContinuationBytes(lead);
        if (count < 0 || text.size() - i <= static_cast<size_t>(count))
            return false;
        if (!IsValidSecondByte(lead, static_cast<unsigned char>(text[i + 1])))
            return false;
        for (int k = 2; k <= count; ++k) {
            if (!IsContinuation(static_cast<unsigned char>(text[i + k])))
                return false;
        }
        beyondAscii = true;
        i += static_cast<size_t>(count) + 1;
    }
    return beyondAscii;
}

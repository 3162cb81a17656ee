// Reading a file to its end into a string, for both systems' file functions.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

// Reads with readSome(buffer, room), which returns the number of bytes it put there, 0 at the end
// of the file, or a negative number when reading failed, until the end: contents then holds
// exactly the bytes read. The reads go straight into contents, with no copy. A string reused for
// file after file keeps its room: its old bytes are read over, and only room it never had is
// filled in before a read. False when a read failed; contents then holds the bytes read before.
template <class ReadSome>
bool ReadToEnd(std::string& contents, ReadSome readSome)
{
    constexpr size_t kFirstRoom = 4096;
    // A file as long as the one the string held last fills it exactly; a few bytes of room then
    // tell whether it ends there, where a larger room would first have to be filled in.
    constexpr size_t kEndProbe = 16;
    bool probe = !contents.empty();
    size_t size = 0;
    for (;;) {
        if (size == contents.size()) {
            contents.resize(probe ? size + kEndProbe : std::max(contents.capacity(), size + kFirstRoom));
            probe = false;
        }
        const auto got = readSome(&contents[size], contents.size() - size);
        if (got <= 0) {
            contents.resize(size);
            return got == 0;
        }
        size += static_cast<size_t>(got);
    }
}

// Reading a file to its end into a string, for both systems' file functions.
#pragma once

#include <cstddef>
#include <string>

// Reads with readSome(buffer, room), which returns the number of bytes it put there, 0 at the end
// of the file, or a negative number when reading failed, until the end: contents then holds
// exactly the bytes read. False when a read failed; contents then holds the bytes read before.
template <class ReadSome>
bool ReadToEnd(std::string& contents, ReadSome readSome)
{
    // A day's log of 1,440 lines (10 KB) comes in one read.
    char block[16384];
    contents.clear();
    for (;;) {
        const auto got = readSome(block, sizeof block);
        if (got <= 0)
            return got == 0;
        contents.append(block, static_cast<size_t>(got));
    }
}

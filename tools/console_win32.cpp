#include "tools/console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace {

void WriteBinary(FILE* stream, std::string_view bytes)
{
    // Text mode would put a CR before every LF.
    _setmode(_fileno(stream), _O_BINARY);
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

}  // namespace

bool ReadArguments(int argc, char** argv, std::vector<std::string>& args, std::string&)
{
    // argv is in the ANSI code page, the very text the A functions take for a path; on the
    // systems the program is made for that is code page 932, its own.
    args.assign(argv + 1, argv + argc);
    return true;
}

std::string ShowPath(const std::string& path) { return path; }

void WriteStandardOutput(std::string_view bytes) { WriteBinary(stdout, bytes); }
void WriteStandardError(std::string_view message) { WriteBinary(stderr, message); }

/*
 * Meets the user on POSIX. Arguments arrive as UTF-8 and become the program's code page 932 texts.
 * Paths are shown with slashes. Each stream's text is shaped by ChooseStreamForm and
 * ShapeStreamText, and a stream counts as a console when isatty says it is a terminal.
 */
#include "tools/console.h"

#include <unistd.h>

#include <cstdio>

#include "platform/mbstring.h"
#include "platform/system_text_posix.h"

bool ReadArguments(int argc, char** argv, std::vector<std::string>& args, std::string& errors)
{
    args.clear();
    for (int i = 1; i < argc; ++i) {
        std::string arg;
        // A refused argument stops the loop; the arguments before it stay in args.
        if (!MakeProgramText(argv[i], arg)) {
            errors = "tarvelo-card: argument " + std::to_string(i) +
                     " is not UTF-8 or holds a character that code page 932 lacks; Tarvelo's files cannot be "
                     "named with it\n";
            return false;
        }
        args.push_back(arg);
    }
    return true;
}

std::string ShowPath(const std::string& path)
{
    // Only a backslash that is a character of its own: the second byte of 表 is one too.
    std::string shown = path;
    // Stepping past each replaced byte continues the search after it.
    for (size_t pos = 0; (pos = FindMultiByte(shown, "\\", pos)) != std::string::npos; ++pos)
        shown[pos] = '/';
    return shown;
}

void WriteCardStream(CardStream stream, std::string_view text, std::optional<CardEncoding> asked)
{
    FILE* file = stream == CardStream::kOutput ? stdout : stderr;
    // A file or a pipe gives isatty 0.
    const StreamForm form = ChooseStreamForm(CardSystem::kPosix, isatty(fileno(file)) == 1, asked);
    const std::string bytes = ShapeStreamText(text, form);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
}

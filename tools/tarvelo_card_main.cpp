// tarvelo-card: prints a month of the time card; see card_command.h.
#include <string>
#include <vector>

#include "tools/card_command.h"
#include "tools/console.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    std::string output;
    std::string errors;
    if (!ReadArguments(argc, argv, args, errors)) {
        WriteStandardError(errors);
        return 1;
    }
    const int status = RunCardCommand(args, CSystemClock(), output, errors);
    WriteStandardOutput(output);
    WriteStandardError(errors);
    return status;
}

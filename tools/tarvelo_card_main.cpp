// tarvelo-card: prints a month of the time card; see card_command.h.
#include <string>
#include <vector>

#include "tools/card_command.h"
#include "tools/console.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    std::string errors;
    if (!ReadArguments(argc, argv, args, errors)) {
        // No argument was read, --encoding neither.
        WriteCardStream(CardStream::kErrors, errors, std::nullopt);
        return 1;
    }
    const CardRun run = RunCardCommand(args, CSystemClock());
    WriteCardStream(CardStream::kOutput, run.output, run.encoding);
    WriteCardStream(CardStream::kErrors, run.errors, run.encoding);
    return run.status;
}

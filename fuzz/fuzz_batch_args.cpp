// The command line's argument parser: any words, separated by NUL bytes.
#include "FuzzInput.h"
#include "batch/core/BatchArgs.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    std::vector<std::string> args;
    while (!input.empty() && args.size() < 64)
        args.push_back(input.text());
    try {
        batch::parseArguments(args);
        batch::usageText(batch::Command::Chart);
    } catch (const batch::UsageError &) {
    }
    return 0;
}

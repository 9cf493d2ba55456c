#pragma once
// The whole program behind main(): command line, data folder, the run and its exit status.
#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses.
enum ExitStatus {
    kExitOk = 0,
    kExitScriptError = 1,  // a bad script line, or a command that could not run
    kExitUsage = 2,        // the command line, the data folder, the assets, the backend
    kExitFrameLimit = 3,   // --max-frames reached before the script ended
};

int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

#pragma once
// The stagegen command line: one function per command, each returning the exit status.

#include <string>
#include <vector>

namespace stagegen {

using Args = std::vector<std::string>;  // the command's own arguments

int runCommand(int argc, char** argv);

int commandSolve(const Args& args);        // solve FILE...
int commandCheck(const Args& args);        // check DIR
int commandGenerate(const Args& args);     // generate --seed N --size WxH --bulbs K ...
int commandGenerateSet(const Args& args);  // generate-set --out DIR [--seed N]
int commandChart(const Args& args);        // chart DIR OUT.svg

}  // namespace stagegen

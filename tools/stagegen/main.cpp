/*
 * Hands the command line to runCommand() and exits with its result.
 */
#include "tools/stagegen/Commands.h"

int main(int argc, char** argv) {
    return stagegen::runCommand(argc, argv);
}

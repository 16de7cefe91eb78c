/*
 * Hands the arguments after the program name to `run_devhost`.
 */
#include "devhost/run_devhost.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    kirv::devhost::run_devhost(args);
}

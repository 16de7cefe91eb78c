// The development host's process: the studio's application context, dispatcher,
// service router and message channel, reached over HTTP on 127.0.0.1 instead of
// through a window. A development and test tool; not installed with the product.
#pragma once

#include <span>
#include <string>

namespace kirv::devhost {

// Starts the host and never returns. Exit status 2 for a bad command line, 101
// when start-up fails; a running host ends with its process (a signal).
[[noreturn]] void run_devhost(std::span<const std::string> args);

}  // namespace kirv::devhost

// The process-wide logger: records of the shell and the libraries underneath
// (GLib, GTK, WebKit) go to standard output through spdlog. The program's own
// code writes no records.
#pragma once

#include <kirv/result.h>

namespace kirv {

// Reads KIRV_LOG and NO_COLOR; fails when a logger is already installed.
Result<void> install_logger();

}  // namespace kirv

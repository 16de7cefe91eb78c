// The process: logger, application context, shell, setup hook and event loop.
#pragma once

namespace kirv {

// Exit status after a fatal start-up failure.
inline constexpr int kStartupFailureStatus = 101;

// Starts the studio and never returns: the process exits with 0 after the main
// window closes and with 101 after a start-up failure.
[[noreturn]] void run();

}  // namespace kirv

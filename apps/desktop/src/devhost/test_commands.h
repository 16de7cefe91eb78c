// Commands that exist only in the development host's test mode.
//
//   test_emit_events {event: text, payloads: array}: runs on a worker, emits
//   `event` once per payload, then answers the number emitted. A page that
//   listens to `event` has every payload before the call resolves.
#pragma once

#include "dispatch/command_table.h"

namespace kirv::devhost {

void register_test_commands(CommandTable& table);

}  // namespace kirv::devhost

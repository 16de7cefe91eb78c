/*
 * Answers the fixed text "pong" without touching its arguments or the state.
 */
#include "commands/register.h"

namespace kirv {

void register_ping(CommandTable& table) {
    table.add({"ping", RunsOn::MainThread, [](const Args&, CommandContext&) -> Result<Json> { return Json("pong"); }});
}

}  // namespace kirv

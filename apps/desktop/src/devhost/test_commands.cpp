/*
 * Registers a command that emits a batch of events through the shell. Both arguments are decoded
 * before the first emit, so a malformed call emits nothing. The payloads may be any JSON values,
 * and an empty array is accepted and answers 0.
 */
#include "devhost/test_commands.h"

#include "shell/shell.h"

namespace kirv::devhost {

void register_test_commands(CommandTable& table) {
    table.add({"test_emit_events", RunsOn::Worker, [](const Args& args, CommandContext& context) -> Result<Json> {
                   auto event = KIRV_TRY(args.text("event"));
                   auto payloads = KIRV_TRY(args.structured<Json>("payloads", [](const Json& value) -> Result<Json> {
                       if (!value.is_array())
                           return make_error("expected an array, got " + describe_json_value(value));
                       return value;
                   }));
                   for (const auto& payload : payloads)
                       context.shell.emit(event, payload);
                   return Json(payloads.size());
               }});
}

}  // namespace kirv::devhost

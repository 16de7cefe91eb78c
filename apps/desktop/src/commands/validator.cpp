// Structured Text validation: `validate_st` checks its text on the blocking
// pool with the compiler, or with the built-in checker when the compiler is
// not found, and answers the report.
#include "commands/register.h"

#include "dispatch/task_pool.h"

#include <kirv/validator/report_json.h>
#include <kirv/validator/run_validator.h>

namespace kirv {

void register_validator(CommandTable& table) {
    table.add({"validate_st", RunsOn::Worker, [](const Args& args, CommandContext& context) -> Result<Json> {
                   const std::string source = KIRV_TRY(args.text("source"));
                   auto report =
                       KIRV_TRY(context.blocking.run_and_wait([&source] { return validator::run_validator(source); }));
                   return validator::report_to_json(report);
               }});
}

}  // namespace kirv

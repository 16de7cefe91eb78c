// Each command family adds its commands to the table.
#pragma once

#include "dispatch/command_table.h"

namespace kirv {

void register_ping(CommandTable& table);
void register_validator(CommandTable& table);

}  // namespace kirv

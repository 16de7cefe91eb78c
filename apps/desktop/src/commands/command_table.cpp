#include "commands/register.h"

namespace kirv {

CommandTable build_command_table() {
    CommandTable table;
    register_ping(table);
    register_validator(table);
    return table;
}

}  // namespace kirv

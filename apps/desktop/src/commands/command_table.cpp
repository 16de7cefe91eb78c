#include "commands/register.h"

namespace kirv {

CommandTable build_command_table() {
    CommandTable table;
    register_ping(table);
    return table;
}

}  // namespace kirv

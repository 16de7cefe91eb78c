#include "commands/register.h"

namespace kirv {

CommandTable build_command_table() {
    CommandTable table;
    register_ping(table);
    register_validator(table);
    register_settings(table);
    register_workspace(table);
    register_project_files(table);
    return table;
}

}  // namespace kirv

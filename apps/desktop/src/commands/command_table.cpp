/*
 * Passes one local table through the register function of each family in turn and returns it
 * filled, so a family left out of this sequence adds no commands.
 */
#include "commands/register.h"

namespace kirv {

CommandTable build_command_table() {
    CommandTable table;
    register_ping(table);
    register_validator(table);
    register_settings(table);
    register_workspace(table);
    register_project_files(table);
    register_memory(table);
    register_projects(table);
    register_project_import(table);
    register_ladder(table);
    register_hmi(table);
    register_cad(table);
    register_conversations(table);
    register_ollama(table);
    register_ai(table);
    register_autofix(table);
    register_chat(table);
    return table;
}

}  // namespace kirv

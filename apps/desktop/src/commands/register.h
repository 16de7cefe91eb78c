// Each command family adds its commands to the table.
#pragma once

#include "dispatch/command_table.h"

namespace kirv {

// build_command_table calls these in this same order. A new family needs a declaration here, a
// definition and a call there; without the call the program still builds, but the family's
// commands are missing from the table.
void register_ping(CommandTable& table);
void register_validator(CommandTable& table);
void register_settings(CommandTable& table);
void register_workspace(CommandTable& table);
void register_project_files(CommandTable& table);
void register_memory(CommandTable& table);
void register_projects(CommandTable& table);
void register_project_import(CommandTable& table);
void register_ladder(CommandTable& table);
void register_hmi(CommandTable& table);
void register_cad(CommandTable& table);
void register_conversations(CommandTable& table);
void register_ollama(CommandTable& table);
void register_ai(CommandTable& table);
void register_autofix(CommandTable& table);
void register_chat(CommandTable& table);

}  // namespace kirv

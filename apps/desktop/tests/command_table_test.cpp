// The whole command set: every served name and where it runs.
#include "dispatch/command_table.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

// Checks the table from build_command_table() against two hand-written name lists, one for each
// thread a command may run on. The lists hold 49 different names, so a table of 49 entries in
// which each of them is found has no room for an unlisted command. Adding or moving a command
// therefore means changing a list, its count and, for an addition, the total.
TEST(CommandTable, ServesTheFortyNineCommandsEachWhereItRuns) {
    const std::vector<std::string> main_thread{
        "ping",
        "settings_load",
        "settings_save",
        "set_workspace_dir",
        "get_workspace_dir",
        "set_sidebar_collapsed",
        "set_check_for_updates",
        "set_last_project",
        "memory_get",
        "memory_set",
        "memory_remove",
        "list_projects",
        "get_project",
        "delete_project",
        "create_conversation",
        "ensure_conversation",
        "list_messages",
        "append_message",
        "delete_conversation",
        "ladder_load",
        "ladder_save",
        "ladder_list",
        "hmi_list",
        "hmi_get",
        "hmi_create",
        "hmi_save",
        "hmi_delete",
        "cad_list",
        "cad_get",
        "cad_create",
        "cad_save",
        "cad_rename",
        "cad_delete",
        "cad_set_project",
    };
    const std::vector<std::string> workers{
        "pick_workspace",         "open_project_folder", "list_project_folders", "create_project_folder",
        "reveal_project",         "list_project_files",  "read_from_project",    "save_into_project",
        "pick_and_parse_project", "validate_st",         "auto_fix_st",          "ai_complete",
        "ollama_models",          "ollama_status",       "ollama_chat_stream",
    };
    // The loop below looks up listed names only, so a name dropped from a list would go unnoticed
    // without these counts: 34 + 15 = 49.
    ASSERT_EQ(main_thread.size(), 34u);
    ASSERT_EQ(workers.size(), 15u);

    const CommandTable table = build_command_table();
    EXPECT_EQ(table.size(), 49u);
    for (const auto& [names, runs] :
         {std::pair{&main_thread, RunsOn::MainThread}, std::pair{&workers, RunsOn::Worker}}) {
        for (const auto& name : *names) {
            const Command* command = table.find(name);
            // A missing name ends the test here, before the null pointer is read on the next line.
            ASSERT_NE(command, nullptr) << name;
            EXPECT_EQ(command->runs, runs) << name;
        }
    }
}

}  // namespace
}  // namespace kirv

// The storage and import commands in the command table: each served under its
// exact name, on the main thread or as a worker task as the table fixes.
#include "dispatch/command_table.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

TEST(StorageCommandTable, ServesEachCommandWhereItRuns) {
    const CommandTable table = build_command_table();
    const std::vector<std::pair<std::string, RunsOn>> commands{
        {"memory_get", RunsOn::MainThread},      {"memory_set", RunsOn::MainThread},
        {"memory_remove", RunsOn::MainThread},   {"list_projects", RunsOn::MainThread},
        {"get_project", RunsOn::MainThread},     {"delete_project", RunsOn::MainThread},
        {"ladder_load", RunsOn::MainThread},     {"ladder_save", RunsOn::MainThread},
        {"ladder_list", RunsOn::MainThread},     {"hmi_list", RunsOn::MainThread},
        {"hmi_get", RunsOn::MainThread},         {"hmi_create", RunsOn::MainThread},
        {"hmi_save", RunsOn::MainThread},        {"hmi_delete", RunsOn::MainThread},
        {"cad_list", RunsOn::MainThread},        {"cad_get", RunsOn::MainThread},
        {"cad_create", RunsOn::MainThread},      {"cad_save", RunsOn::MainThread},
        {"cad_rename", RunsOn::MainThread},      {"cad_delete", RunsOn::MainThread},
        {"cad_set_project", RunsOn::MainThread}, {"pick_and_parse_project", RunsOn::Worker},
    };
    for (const auto& [name, runs] : commands) {
        const Command* command = table.find(name);
        ASSERT_NE(command, nullptr) << name;
        EXPECT_EQ(command->runs, runs) << name;
    }
    EXPECT_EQ(table.find("Memory_get"), nullptr);
}

}  // namespace
}  // namespace kirv

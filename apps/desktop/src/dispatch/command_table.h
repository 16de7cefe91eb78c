// The set of served commands, looked up by exact name.
#pragma once

#include "dispatch/command.h"

#include <string>
#include <unordered_map>

namespace kirv {

class CommandTable {
public:
    // A name added twice is a programming error and throws at start-up.
    void add(Command command);
    const Command* find(const std::string& name) const;
    std::size_t size() const { return m_commands.size(); }

private:
    std::unordered_map<std::string, Command> m_commands;
};

// Every command the back end serves.
CommandTable build_command_table();

}  // namespace kirv

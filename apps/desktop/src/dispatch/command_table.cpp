/*
 * Registers commands under their exact names and looks them up again, answering a null pointer for
 * an unknown name.
 */
#include "dispatch/command_table.h"

#include <stdexcept>

namespace kirv {

void CommandTable::add(Command command) {
    // Copied first, because the command is moved from in the next statement while its name is
    // still needed for the error text.
    std::string name = command.name;
    if (!m_commands.emplace(name, std::move(command)).second)
        throw std::logic_error("command registered twice: " + name);
}

const Command* CommandTable::find(const std::string& name) const {
    auto it = m_commands.find(name);
    return it == m_commands.end() ? nullptr : &it->second;
}

}  // namespace kirv

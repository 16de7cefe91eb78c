// The managed state as a command body sees it.
#pragma once

#include "dispatch/command.h"
#include "state/app_state.h"

#include <stdexcept>

namespace kirv {

// Every command is delivered after the setup hook has registered the state; a
// body reached without it is a fault, which the dispatcher answers as an error.
inline AppState& state_of(const CommandContext& context) {
    if (!context.state)
        throw std::logic_error("the application state is not registered");
    return *context.state;
}

}  // namespace kirv

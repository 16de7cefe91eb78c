/*
 * Maps each role to its wire text; a value outside the enumeration falls past the switch to
 * "user".
 */
#include "kirv/inference/chat_request.h"

namespace kirv::inference {

std::string_view wire_text(ChatRole role) {
    switch (role) {
        case ChatRole::System:
            return "system";
        case ChatRole::User:
            return "user";
        case ChatRole::Assistant:
            return "assistant";
    }
    return "user";
}

}  // namespace kirv::inference

/*
 * Tests a name byte by byte against a fixed ASCII set; an empty name passes, a non-ASCII byte
 * fails.
 */
#include "shell/event_name.h"

namespace kirv {

bool is_valid_event_name(std::string_view name) {
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != '/' && c != ':' && c != '_')
            return false;
    }
    return true;
}

}  // namespace kirv

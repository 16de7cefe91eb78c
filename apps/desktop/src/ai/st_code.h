// The Structured Text in a model's reply: the body of its first "```st" fence
// (any letter case, so also ST, structured-text, stl), else of its first
// "```iec" fence, else between its first two bare fences, else the whole
// reply; without the rest of the fence's info line and trimmed. Fence kinds
// go by priority, not position.
#pragma once

#include <string>
#include <string_view>

namespace kirv {

std::string extract_st_code(std::string_view reply);

}  // namespace kirv

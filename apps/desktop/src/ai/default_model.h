// The model that `ai_complete` and `auto_fix_st` ask when the page names none.
#pragma once

namespace kirv {

inline constexpr const char* kDefaultModel = "qwen2.5-coder:14b";

}  // namespace kirv

#include "ai/st_code.h"

#include "ai/white_space.h"

#include <optional>

namespace kirv {

namespace {

constexpr std::string_view kFence = "```";

// Only A-Z change, so positions in the copy are positions in the reply.
std::string ascii_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The text between `open_end` and the first fence that starts there or later,
// from after its first line feed, trimmed; none without a closing fence.
std::optional<std::string> body_after(std::string_view reply, std::size_t open_end) {
    const auto close = reply.find(kFence, open_end);
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view body = reply.substr(open_end, close - open_end);
    if (auto line_feed = body.find('\n'); line_feed != std::string_view::npos)
        body.remove_prefix(line_feed + 1);
    return std::string(trim_unicode_white_space(body));
}

}  // namespace

std::string extract_st_code(std::string_view reply) {
    const std::string lower = ascii_lower(reply);
    for (std::string_view opening : {std::string_view("```st"), std::string_view("```iec")}) {
        const auto at = lower.find(opening);
        if (at == std::string::npos)
            continue;
        if (auto body = body_after(reply, at + opening.size()))
            return *body;
    }
    if (auto first = reply.find(kFence); first != std::string_view::npos) {
        if (auto body = body_after(reply, first + kFence.size()))
            return *body;
    }
    return std::string(trim_unicode_white_space(reply));
}

}  // namespace kirv

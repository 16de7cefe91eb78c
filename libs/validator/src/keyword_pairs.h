// The block keywords of Structured Text that the built-in checker pairs up,
// and the two orders in which it looks for them on a line.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace kirv::validator {

struct KeywordPair {
    std::string_view opener;
    std::string_view closer;
};

inline constexpr std::array<KeywordPair, 14> kKeywordPairs{{
    {"IF", "END_IF"},
    {"FOR", "END_FOR"},
    {"WHILE", "END_WHILE"},
    {"REPEAT", "END_REPEAT"},
    {"CASE", "END_CASE"},
    {"FUNCTION", "END_FUNCTION"},
    {"FUNCTION_BLOCK", "END_FUNCTION_BLOCK"},
    {"PROGRAM", "END_PROGRAM"},
    {"VAR", "END_VAR"},
    {"VAR_INPUT", "END_VAR"},
    {"VAR_OUTPUT", "END_VAR"},
    {"VAR_IN_OUT", "END_VAR"},
    {"STRUCT", "END_STRUCT"},
    {"TYPE", "END_TYPE"},
}};

// The openers, longest first, ties in table order (14).
const std::vector<std::string_view>& opener_search_order();
// The closers sorted the same way with equal neighbours removed (11).
const std::vector<std::string_view>& closer_search_order();
// The closer that the table pairs with `opener`.
std::string_view closer_of(std::string_view opener);

}  // namespace kirv::validator

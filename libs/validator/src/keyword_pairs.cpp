/*
 * Derives both search orders from the keyword table. Each is built on its first call and kept in a
 * static, so the returned references stay valid between calls.
 */
#include "keyword_pairs.h"

#include <algorithm>

namespace kirv::validator {

namespace {

std::vector<std::string_view> longest_first(std::vector<std::string_view> words) {
    std::stable_sort(words.begin(), words.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    return words;
}

}  // namespace

const std::vector<std::string_view>& opener_search_order() {
    static const std::vector<std::string_view> order = [] {
        std::vector<std::string_view> openers;
        openers.reserve(kKeywordPairs.size());
        for (const auto& pair : kKeywordPairs)
            openers.push_back(pair.opener);
        return longest_first(std::move(openers));
    }();
    return order;
}

const std::vector<std::string_view>& closer_search_order() {
    static const std::vector<std::string_view> order = [] {
        std::vector<std::string_view> closers;
        closers.reserve(kKeywordPairs.size());
        for (const auto& pair : kKeywordPairs)
            closers.push_back(pair.closer);
        closers = longest_first(std::move(closers));
        // unique removes only equal neighbours. The stable sort keeps the four END_VAR entries
        // side by side, behind END_FOR of the same length, so three of them go and 14 closers
        // become 11.
        closers.erase(std::unique(closers.begin(), closers.end()), closers.end());
        return closers;
    }();
    return order;
}

std::string_view closer_of(std::string_view opener) {
    for (const auto& pair : kKeywordPairs) {
        if (pair.opener == opener)
            return pair.closer;
    }
    // An opener that is not in the table gets an empty view.
    return {};
}

}  // namespace kirv::validator

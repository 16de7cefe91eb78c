// One pass over the lines. Per line: the code outside (* … *) comments (which
// may span lines) and before "//", its parentheses in character order, then at
// most one opener pushed and at most one closer handled, both searched as whole
// words in the code's upper-case view. Words and brackets inside a comment are
// prose, not code.
#include "kirv/validator/light.h"

#include "keyword_pairs.h"
#include "lines.h"
#include "unicode_text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kirv::validator {

namespace {

constexpr std::string_view kParenSource = "light:paren";
constexpr std::string_view kKeywordSource = "light:end-keyword";

bool is_word_byte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether `word` occurs in `view` with no ASCII letter, digit or "_" directly
// before or after it. Every keyword is ASCII, so a match never starts or ends
// inside a multi-byte character.
bool contains_word(std::string_view view, std::string_view word) {
    for (std::size_t at = view.find(word); at != std::string_view::npos; at = view.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        const bool free_before = at == 0 || !is_word_byte(view[at - 1]);
        const bool free_after = end == view.size() || !is_word_byte(view[end]);
        if (free_before && free_after)
            return true;
    }
    return false;
}

std::optional<std::string_view> first_word_of(std::string_view view, const std::vector<std::string_view>& words) {
    for (std::string_view word : words) {
        if (contains_word(view, word))
            return word;
    }
    return std::nullopt;
}

struct OpenBlock {
    std::string_view opener;
    std::uint32_t line;
};

class LightChecker {
public:
    void check_line(std::string_view line, std::uint32_t number) {
        const std::string code = code_of(line, number);
        check_parentheses(code, number);
        const std::string view = to_upper(code);
        if (auto opener = first_word_of(view, opener_search_order()))
            m_blocks.push_back({*opener, number});
        if (auto closer = first_word_of(view, closer_search_order()))
            close_block(*closer, number);
    }

    ValidatorReport finish() {
        if (m_comment_line)
            add(*m_comment_line, kParenSource,
                "'(*' on line " + std::to_string(*m_comment_line) + " has no matching '*)'");
        if (m_depth > 0)
            add(m_open_group_line, kParenSource, "unbalanced parentheses, " + std::to_string(m_depth) + " unclosed");
        for (const auto& block : m_blocks) {
            add(block.line, kKeywordSource,
                "'" + std::string(block.opener) + "' on line " + std::to_string(block.line) + " has no matching close");
        }
        ValidatorReport report;
        report.ok = m_findings.empty();
        report.language = kLanguage;
        report.backend = kLightBackend;
        report.diagnostics = std::move(m_findings);
        return report;
    }

private:
    // The line's code: comments become one blank each, and "//" outside a comment ends it.
    std::string code_of(std::string_view line, std::uint32_t number) {
        std::string code;
        std::size_t at = 0;
        while (at < line.size()) {
            if (m_comment_line) {
                const std::size_t end = line.find("*)", at);
                if (end == std::string_view::npos)
                    break;
                m_comment_line.reset();
                at = end + 2;
                code.push_back(' ');
            } else if (line.substr(at, 2) == "//") {
                break;
            } else if (line.substr(at, 2) == "(*") {
                m_comment_line = number;
                at += 2;
            } else {
                code.push_back(line[at++]);
            }
        }
        return code;
    }

    void check_parentheses(std::string_view code, std::uint32_t number) {
        for (char c : code) {
            if (c == '(') {
                if (m_depth == 0)
                    m_open_group_line = number;
                ++m_depth;
            } else if (c == ')') {
                --m_depth;
                if (m_depth < 0) {
                    add(number, kParenSource, "unbalanced ')', no matching '('");
                    m_depth = 0;
                }
            }
        }
    }

    void close_block(std::string_view closer, std::uint32_t number) {
        if (m_blocks.empty()) {
            add(number, kKeywordSource, "'" + std::string(closer) + "' with no matching open");
            return;
        }
        const OpenBlock popped = m_blocks.back();
        m_blocks.pop_back();
        const std::string_view expected = closer_of(popped.opener);
        if (expected == closer)
            return;
        add(number, kKeywordSource,
            "'" + std::string(closer) + "' closes the wrong block, '" + std::string(popped.opener) + "' on line " +
                std::to_string(popped.line) + " expects '" + std::string(expected) + "'");
    }

    void add(std::uint32_t line, std::string_view source, std::string message) {
        m_findings.push_back({Severity::Error, line, 0, std::move(message), std::string(source)});
    }

    // Wider than the depth can grow in practice, so it never overflows.
    std::int64_t m_depth = 0;
    std::uint32_t m_open_group_line = 0;
    // The line of the comment the text is inside, if any.
    std::optional<std::uint32_t> m_comment_line;
    std::vector<OpenBlock> m_blocks;
    std::vector<ValidatorDiagnostic> m_findings;
};

}  // namespace

ValidatorReport validate_light(std::string_view source) {
    LightChecker checker;
    std::uint32_t number = 0;
    for (std::string_view line : split_lines(source))
        checker.check_line(line, ++number);
    return checker.finish();
}

}  // namespace kirv::validator

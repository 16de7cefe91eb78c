#include "common/json_object_reader.h"

#include <kirv/json_reader.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <set>
#include <string>

namespace kirv {

namespace {

// Walks the text for the JSON reader and records how far it has read, so that a
// fault found in a callback can name its place.
class TrackingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator(const char* at, std::size_t* furthest, const char* begin)
        : m_at(at), m_furthest(furthest), m_begin(begin) {}

    reference operator*() const { return *m_at; }
    TrackingIterator& operator++() {
        ++m_at;
        *m_furthest = std::max(*m_furthest, static_cast<std::size_t>(m_at - m_begin));
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return m_at == other.m_at; }
    bool operator!=(const TrackingIterator& other) const { return m_at != other.m_at; }

private:
    const char* m_at;
    std::size_t* m_furthest;
    const char* m_begin;
};

struct FieldFault {
    std::string message;
};

std::string place(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const auto last_newline = before.rfind('\n');
    const std::size_t column = last_newline == std::string_view::npos ? offset : offset - last_newline - 1;
    return " at line " + std::to_string(line) + " column " + std::to_string(std::max<std::size_t>(column, 1));
}

// nlohmann's parse errors read "[json.exception.parse_error.101] parse error at
// line 1, column 9: <message>"; keep the message and its place in our form.
std::string parse_fault(const std::string& what, std::string_view text, std::size_t furthest) {
    const std::string message = detail::json_reader_message(what);
    static constexpr std::string_view kLead = "parse error at line ";
    if (message.starts_with(kLead)) {
        const auto comma = message.find(", column ", kLead.size());
        const auto colon = message.find(": ", kLead.size());
        if (comma != std::string::npos && colon != std::string::npos && comma < colon) {
            const std::string line = message.substr(kLead.size(), comma - kLead.size());
            const std::string column = message.substr(comma + 9, colon - comma - 9);
            return message.substr(colon + 2) + " at line " + line + " column " + column;
        }
    }
    if (auto colon = message.find(": "); message.starts_with("parse error") && colon != std::string::npos)
        return message.substr(colon + 2) + place(text, furthest);
    return message + place(text, furthest);
}

const FieldRule* find_rule(std::span<const FieldRule> rules, const std::string& key) {
    for (const FieldRule& rule : rules)
        if (rule.key == key)
            return &rule;
    return nullptr;
}

// A value's kind at the start of an object or array, before its content is read.
Json placeholder(Json::parse_event_t event) {
    return event == Json::parse_event_t::object_start ? Json::object() : Json::array();
}

}  // namespace

std::optional<std::string> field_type_fault(FieldType type, const Json& value) {
    auto mismatch = [&value](const char* expected) { return invalid_type_text(value, expected); };
    switch (type) {
        case FieldType::Text:
            if (!value.is_string())
                return mismatch("a string");
            break;
        case FieldType::OptionalText:
            if (!value.is_string() && !value.is_null())
                return mismatch("a string");
            break;
        case FieldType::Boolean:
            if (!value.is_boolean())
                return mismatch("a boolean");
            break;
        case FieldType::U32:
            if (value.is_number_unsigned()) {
                if (value.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
                    return "invalid value: integer `" + value.dump() + "`, expected u32";
            } else if (value.is_number_integer()) {
                return "invalid value: integer `" + value.dump() + "`, expected u32";
            } else {
                return mismatch("u32");
            }
            break;
    }
    return std::nullopt;
}

Result<Json> read_json_object(std::string_view text, std::span<const FieldRule> rules) {
    // The reader would pass over a byte-order mark silently; the formats have none.
    if (text.starts_with("\xEF\xBB\xBF"))
        return make_error("unexpected byte-order mark at line 1 column 1");

    std::size_t furthest = 0;
    const char* begin = text.data();
    TrackingIterator first(begin, &furthest, begin);
    TrackingIterator last(begin + text.size(), &furthest, begin);

    std::string current_key;
    std::set<std::string> seen;
    auto check_member = [&](const Json& value) {
        const FieldRule* rule = find_rule(rules, current_key);
        if (!rule)
            return;
        if (auto fault = field_type_fault(rule->type, value))
            throw FieldFault{*fault};
    };

    auto callback = [&](int depth, Json::parse_event_t event, Json& parsed) -> bool {
        using Event = Json::parse_event_t;
        if (depth == 0) {
            if (event == Event::value || event == Event::array_start)
                throw FieldFault{
                    "invalid type: " + describe_json_value(event == Event::value ? parsed : Json::array()) +
                    ", expected an object"};
            if (event == Event::object_end) {
                for (const FieldRule& rule : rules)
                    if (rule.required && !seen.contains(std::string(rule.key)))
                        throw FieldFault{"missing field `" + std::string(rule.key) + "`"};
            }
            return true;
        }
        if (depth != 1)
            return true;
        switch (event) {
            case Event::key:
                current_key = parsed.get<std::string>();
                if (find_rule(rules, current_key) && !seen.insert(current_key).second)
                    throw FieldFault{"duplicate field `" + current_key + "`"};
                break;
            case Event::value:
                check_member(parsed);
                break;
            case Event::object_start:
            case Event::array_start:
                check_member(placeholder(event));
                break;
            default:
                break;
        }
        return true;
    };

    try {
        return Json::parse(first, last, callback);
    } catch (const FieldFault& fault) {
        return make_error(fault.message + place(text, furthest));
    } catch (const Json::exception& e) {
        return make_error(parse_fault(e.what(), text, furthest));
    }
}

}  // namespace kirv

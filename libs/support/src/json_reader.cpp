#include <kirv/json_reader.h>

#include <set>
#include <vector>

namespace kirv {

namespace {

struct DuplicateKeyFound {
    std::string key;
};

// The library's value builder, with the depth limit and the repeated-key check
// on top. The library's own callback parser rescans the parent at every end of
// an object, which makes long lists quadratic; this stays linear.
class CheckedBuilder {
public:
    using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

    CheckedBuilder(Json& root, DuplicateKeys duplicates) : m_builder(root), m_duplicates(duplicates) {}

    bool null() { return m_builder.null(); }
    bool boolean(bool value) { return m_builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return m_builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return m_builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text) {
        return m_builder.number_float(value, text);
    }
    bool string(std::string& value) { return m_builder.string(value); }
    bool binary(Json::binary_t& value) { return m_builder.binary(value); }

    bool start_object(std::size_t length) {
        if (!open())
            return false;
        if (m_duplicates == DuplicateKeys::Refuse)
            m_open_objects.emplace_back();
        return m_builder.start_object(length);
    }
    bool key(std::string& key) {
        if (m_duplicates == DuplicateKeys::Refuse && !m_open_objects.back().insert(key).second)
            throw DuplicateKeyFound{key};
        return m_builder.key(key);
    }
    bool end_object() {
        --m_depth;
        if (m_duplicates == DuplicateKeys::Refuse)
            m_open_objects.pop_back();
        return m_builder.end_object();
    }
    bool start_array(std::size_t length) { return open() && m_builder.start_array(length); }
    bool end_array() {
        --m_depth;
        return m_builder.end_array();
    }

    template<typename Exception>
    bool parse_error(std::size_t position, const std::string& last_token, const Exception& error) {
        return m_builder.parse_error(position, last_token, error);
    }

private:
    bool open() { return ++m_depth <= kMaxJsonDepth; }

    Builder m_builder;
    DuplicateKeys m_duplicates;
    std::size_t m_depth = 0;
    // The keys seen so far in each object that is still open, innermost last.
    std::vector<std::set<std::string>> m_open_objects;
};

}  // namespace

std::string too_deep_text() {
    return "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
}

Result<Json> read_json(std::string_view text, DuplicateKeys duplicates) {
    try {
        Json root;
        CheckedBuilder builder(root, duplicates);
        // Syntax errors throw; only the depth limit stops the reader quietly.
        if (!Json::sax_parse(text.begin(), text.end(), &builder))
            return make_error(too_deep_text());
        return root;
    } catch (const DuplicateKeyFound& duplicate) {
        return make_error("duplicate key `" + duplicate.key + "`");
    } catch (const Json::exception& e) {
        return make_error(detail::json_reader_message(e.what()));
    }
}

}  // namespace kirv

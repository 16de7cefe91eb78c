#include "json_keeping_duplicates.h"

#include <vector>

namespace kirv::validator {

namespace {

// Builds the tree from parser events; objects are filled through their
// underlying item list, which (unlike `operator[]`) keeps repeated keys.
class DuplicateKeepingBuilder : public nlohmann::json_sax<Json> {
public:
    explicit DuplicateKeepingBuilder(Json& root) : m_root(root) {}

    bool null() override { return add(Json(nullptr)); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return add(Json(value)); }
    bool string(string_t& value) override { return add(Json(std::move(value))); }
    bool binary(binary_t& value) override { return add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }

    bool key(string_t& value) override {
        m_key = std::move(value);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        m_error = error.what();
        return false;
    }

    const std::string& error() const { return m_error; }

private:
    // Places a value in the innermost open container (or as the root) and
    // answers where it now lives.
    Json* place(Json value) {
        if (m_open.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        Json& container = *m_open.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        auto& items = container.get_ref<Json::object_t&>();
        items.Container::emplace_back(std::move(m_key), std::move(value));
        return &items.Container::back().second;
    }

    bool add(Json value) {
        place(std::move(value));
        return true;
    }
    bool open(Json container) {
        m_open.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        m_open.pop_back();
        return true;
    }

    Json& m_root;
    // Pointers stay valid: a container only grows while it is the innermost one.
    std::vector<Json*> m_open;
    std::string m_key;
    std::string m_error;
};

}  // namespace

Result<Json> parse_json_keeping_duplicates(std::string_view text) {
    Json root;
    DuplicateKeepingBuilder builder(root);
    if (!Json::sax_parse(text, &builder))
        return make_error(builder.error());
    return root;
}

}  // namespace kirv::validator

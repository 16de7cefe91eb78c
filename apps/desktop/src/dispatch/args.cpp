/*
 * Looks up a command's arguments by key and converts them without coercion. Each public reader
 * pairs a small type check with one of two templates, which decide what an absent or null value
 * means. The type checks give only the detail of a failure; refuse() adds the key and the command
 * around it.
 */
#include "dispatch/args.h"

#include <cmath>
#include <limits>

namespace kirv {

namespace {

Result<std::string> read_text(const Json& v) {
    if (!v.is_string())
        return make_error(invalid_type_text(v, "a string"));
    return v.get<std::string>();
}

Result<bool> read_boolean(const Json& v) {
    if (!v.is_boolean())
        return make_error(invalid_type_text(v, "a boolean"));
    return v.get<bool>();
}

Result<std::uint32_t> read_u32(const Json& v) {
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        // 4294967295 still passes and 4294967296 is refused, so the cast below cannot lose bits.
        if (n > std::numeric_limits<std::uint32_t>::max())
            return make_error("invalid value: integer `" + std::to_string(n) + "`, expected u32");
        return static_cast<std::uint32_t>(n);
    }
    // Unsigned numbers have been handled above, so this catches negative ones such as -1 and
    // reports them as out of range. A fraction such as 1.5 falls through to the type error.
    if (v.is_number_integer())
        return make_error("invalid value: integer `" + std::to_string(v.get<std::int64_t>()) + "`, expected u32");
    return make_error(invalid_type_text(v, "u32"));
}

Result<float> read_f32(const Json& v) {
    if (!v.is_number())
        return make_error(invalid_type_text(v, "f32"));
    // Converting a double outside the float range is undefined.
    const double n = v.get<double>();
    // The largest float is about 3.4e38, so 1e39 is refused. A value within range may still lose
    // precision in the cast.
    if (std::abs(n) > std::numeric_limits<float>::max())
        return make_error("invalid value: " + describe_json_value(v) + ", expected f32");
    return static_cast<float>(n);
}

}  // namespace

Args::Args(std::string command, Json args) : m_command(std::move(command)), m_args(std::move(args)) {}

// Null means the key is absent or the arguments are not an object. A key holding JSON null gives a
// pointer to that null value, so callers can tell the two apart. The pointer leads into m_args and
// must not outlive this object.
const Json* Args::find(const char* key) const {
    if (!m_args.is_object())
        return nullptr;
    auto it = m_args.find(key);
    return it == m_args.end() ? nullptr : &*it;
}

Error Args::refuse(const char* key, const std::string& detail) const {
    return make_error("invalid args `" + std::string(key) + "` for command `" + m_command + "`: " + detail);
}

// Only the detail part, so it has to go through refuse(). For a missing `event` of
// test_emit_events the whole reads: invalid args `event` for command `test_emit_events`: command
// test_emit_events missing required key event.
std::string Args::missing_detail(const char* key) const {
    return "command " + m_command + " missing required key " + key;
}

// An explicit null counts as present here and reaches the type check, which refuses it as a wrong
// type, not as a missing key. The definition can stay out of the header because only the readers
// below instantiate it.
template<typename T>
Result<T> Args::read_required(const char* key, Result<T> (*read)(const Json&)) const {
    const Json* value = find(key);
    if (!value)
        return refuse(key, missing_detail(key));
    auto r = read(*value);
    if (!r.ok())
        return refuse(key, r.error().message);
    return r;
}

// Optional covers absence, not a wrong type: optional_u32() answers an empty value for null but
// still refuses the text "5".
template<typename T>
Result<std::optional<T>> Args::read_optional(const char* key, Result<T> (*read)(const Json&)) const {
    const Json* value = find(key);
    if (!value || value->is_null())
        return std::optional<T>{};
    auto r = read(*value);
    if (!r.ok())
        return refuse(key, r.error().message);
    return std::optional<T>{r.release_value()};
}

// T follows from the reader function passed in, here std::string from read_text, so a new argument
// type needs one reader and a pair of methods like these.
Result<std::string> Args::text(const char* key) const {
    return read_required(key, read_text);
}
Result<std::optional<std::string>> Args::optional_text(const char* key) const {
    return read_optional(key, read_text);
}
Result<bool> Args::boolean(const char* key) const {
    return read_required(key, read_boolean);
}
Result<std::optional<bool>> Args::optional_boolean(const char* key) const {
    return read_optional(key, read_boolean);
}
Result<std::uint32_t> Args::u32(const char* key) const {
    return read_required(key, read_u32);
}
Result<std::optional<std::uint32_t>> Args::optional_u32(const char* key) const {
    return read_optional(key, read_u32);
}
Result<float> Args::f32(const char* key) const {
    return read_required(key, read_f32);
}
Result<std::optional<float>> Args::optional_f32(const char* key) const {
    return read_optional(key, read_f32);
}

}  // namespace kirv

// The strict report reader. Its refusal texts follow the usual JSON reader
// forms: "missing field `{}`", "duplicate field `{}`", "unknown variant `{}`,
// expected {}", "invalid length {}, expected {}", "invalid type: {}, expected {}".
#include "kirv/validator/report_json.h"

#include "json_keeping_duplicates.h"

#include <array>
#include <functional>
#include <limits>

namespace kirv::validator {

namespace {

Error invalid_type(const Json& value, std::string_view expected) {
    return make_error(invalid_type_text(value, expected));
}

Result<bool> read_bool(const Json& value) {
    if (!value.is_boolean())
        return invalid_type(value, "a boolean");
    return value.get<bool>();
}

Result<std::string> read_string(const Json& value) {
    if (!value.is_string())
        return invalid_type(value, "a string");
    return value.get<std::string>();
}

// Takes whole numbers from 0 to 4294967295. A larger one, such as 4294967296, and a negative one
// are refused as invalid values; a fraction or a non-number is refused as an invalid type.
Result<std::uint32_t> read_u32(const Json& value) {
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n > std::numeric_limits<std::uint32_t>::max())
            return make_error("invalid value: integer `" + std::to_string(n) + "`, expected u32");
        return static_cast<std::uint32_t>(n);
    }
    // Unsigned values have returned above, so a number that arrives here is stored signed, such as
    // -1, and is printed from int64 to keep its sign.
    if (value.is_number_integer())
        return make_error("invalid value: integer `" + std::to_string(value.get<std::int64_t>()) + "`, expected u32");
    return invalid_type(value, "u32");
}

// Compares with severity_text, so reading accepts exactly the words that writing produces; "Error"
// with a capital is refused. A new severity must be added to this array and to the message, or
// reports that hold it cannot be read back.
Result<Severity> severity_named(const std::string& name) {
    constexpr std::array kSeverities{Severity::Error, Severity::Warning, Severity::Info};
    for (Severity severity : kSeverities) {
        if (name == severity_text(severity))
            return severity;
    }
    return make_error("unknown variant `" + name + "`, expected one of `error`, `warning`, `info`");
}

// A string naming the variant, or a map with that single key whose value is null.
Result<Severity> read_severity(const Json& value) {
    if (value.is_string())
        return severity_named(value.get<std::string>());
    if (!value.is_object())
        return invalid_type(value, "string or map");
    const auto& items = value.get_ref<const Json::object_t&>();
    // An empty map is refused as well as one with two entries, so front() below has an entry to
    // give.
    if (items.size() != 1)
        return make_error("invalid value: map, expected map with a single key");
    const auto& [name, payload] = items.front();
    // The name is checked before the payload: {"bad": 1} reports the unknown variant, {"error": 1}
    // the payload's type, and {"error": null} reads as Severity::Error.
    auto severity = KIRV_TRY(severity_named(name));
    if (!payload.is_null())
        return invalid_type(payload, "unit");
    return severity;
}

// One expected key and the function that stores its value. The position in the field list is also
// the element's index in the array form.
struct Field {
    const char* name;
    std::function<Result<void>(const Json&)> read;
};

// Reads a struct given as an object or as an array of its fields in order.
// Fields are read in text order, so the first fault met is the one reported.
Result<void> read_struct(const Json& value, std::string_view struct_name, const std::vector<Field>& fields) {
    if (value.is_object()) {
        std::vector<bool> seen(fields.size(), false);
        // A key that matches no field is skipped without an error.
        for (const auto& [key, item] : value.get_ref<const Json::object_t&>()) {
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (key != fields[i].name)
                    continue;
                if (seen[i])
                    return make_error("duplicate field `" + key + "`");
                seen[i] = true;
                KIRV_TRY(fields[i].read(item));
            }
        }
        // Looked at only after the keys have been read, so a bad value is reported before a
        // missing field. Of several missing fields, the first in list order is named.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!seen[i])
                return make_error(std::string("missing field `") + fields[i].name + "`");
        }
        return {};
    }
    if (value.is_array()) {
        // The length is tested element by element, so a wrong value early in a short array is
        // reported first. For a report, [true, "st"] reads two fields and then fails at index 2
        // with "invalid length 2, expected struct ValidatorReport with 4 elements".
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i >= value.size()) {
                return make_error("invalid length " + std::to_string(value.size()) + ", expected struct " +
                                  std::string(struct_name) + " with " + std::to_string(fields.size()) + " elements");
            }
            KIRV_TRY(fields[i].read(value[i]));
        }
        // Surplus elements are refused once the fields have been read, unlike unknown keys in an
        // object.
        if (value.size() > fields.size())
            return make_error("invalid length " + std::to_string(value.size()) + ", expected fewer elements in array");
        return {};
    }
    return invalid_type(value, "struct " + std::string(struct_name));
}

// Binds a field to the reader for its type. The lambda keeps a reference, so the target must
// outlive it; here the targets are locals of the function that calls read_struct. A failed read
// leaves the target unassigned.
template<typename T>
std::function<Result<void>(const Json&)> into(T& target, Result<T> (*read)(const Json&)) {
    return [&target, read](const Json& value) -> Result<void> {
        target = KIRV_TRY(read(value));
        return {};
    };
}

Result<ValidatorDiagnostic> read_diagnostic(const Json& value) {
    ValidatorDiagnostic diagnostic;
    KIRV_TRY(read_struct(value, "ValidatorDiagnostic",
                         {{"severity", into(diagnostic.severity, read_severity)},
                          {"line", into(diagnostic.line, read_u32)},
                          {"column", into(diagnostic.column, read_u32)},
                          {"message", into(diagnostic.message, read_string)},
                          {"source", into(diagnostic.source, read_string)}}));
    return diagnostic;
}

Result<std::vector<ValidatorDiagnostic>> read_diagnostics(const Json& value) {
    if (!value.is_array())
        return invalid_type(value, "a sequence");
    // The first faulty item ends the reading, and no partial list is returned.
    std::vector<ValidatorDiagnostic> diagnostics;
    for (const auto& item : value)
        diagnostics.push_back(KIRV_TRY(read_diagnostic(item)));
    return diagnostics;
}

}  // namespace

Result<ValidatorReport> report_from_json(const Json& value) {
    ValidatorReport report;
    KIRV_TRY(read_struct(value, "ValidatorReport",
                         {{"ok", into(report.ok, read_bool)},
                          {"language", into(report.language, read_string)},
                          {"backend", into(report.backend, read_string)},
                          {"diagnostics", into(report.diagnostics, read_diagnostics)}}));
    return report;
}

// Repeated keys must survive parsing for read_struct to refuse them; a parser that kept one of
// each would hide the duplicate.
Result<ValidatorReport> read_report(std::string_view json_text) {
    auto value = KIRV_TRY(parse_json_keeping_duplicates(json_text));
    return report_from_json(value);
}

}  // namespace kirv::validator

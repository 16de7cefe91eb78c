// Reading a file that holds one JSON object with fields of fixed types (the
// settings file, a project's marker). Faults are reported with their place:
// "<message> at line <line> column <column>", lines and columns counted from 1,
// the column in bytes up to where the reader stopped.
#pragma once

#include <kirv/json.h>
#include <kirv/result.h>

#include <span>
#include <string_view>

namespace kirv {

enum class FieldType {
    Text,          // a string
    OptionalText,  // a string or null
    Boolean,
    U32,  // an unsigned integer up to 4294967295
};

struct FieldRule {
    std::string_view key;
    FieldType type;
    bool required;
};

// The detail for a value of the wrong type, e.g. "invalid type: null, expected a
// boolean" or "invalid value: integer `-1`, expected u32"; nothing when it fits.
std::optional<std::string> field_type_fault(FieldType type, const Json& value);

// Parses `text` as one JSON object. A field named in `rules` must have its type
// and may be given once; a required one must be there. Keys of other names are
// ignored whatever they hold. A byte-order mark and text after the object are faults.
Result<Json> read_json_object(std::string_view text, std::span<const FieldRule> rules);

}  // namespace kirv

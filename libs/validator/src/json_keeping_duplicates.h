// Parses JSON text like `Json::parse`, except that an object keeps every
// occurrence of a key in text order instead of only the last one, so a reader
// that walks an object's items can refuse a field given twice.
#pragma once

#include <kirv/json.h>
#include <kirv/result.h>

#include <string_view>

namespace kirv::validator {

Result<Json> parse_json_keeping_duplicates(std::string_view text);

}  // namespace kirv::validator

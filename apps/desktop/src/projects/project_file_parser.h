// Reads an exported controller project file into the names it holds: tags,
// routines, user-defined data types and add-on instructions, plus a project
// name and the vendor.
//
// The format follows the file name's extension: "l5x" is an L5X export
// (Rockwell), "xml" a PLCopen TC6 file (Codesys), in any letter case. The scan
// reads only the attributes of start and self-closing tags, keeps no nesting
// context and counts every matching element wherever it stands; element and
// attribute names match byte for byte, prefix included. Attribute values are
// taken raw, entity and character references left as written.
#pragma once

#include "projects/plc_vendor.h"
#include "projects/project_manifest.h"

#include <kirv/result.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kirv {

struct ParsedProject {
    std::string name;
    PlcVendor vendor;
    ProjectManifest manifest;  // lists in document order, duplicates kept
};

// The ways a parse fails. The error's message is the display text:
enum class ImportError {
    Xml,                // "XML error: {}": malformed markup, a mismatched end tag, input ending early
    XmlAttr,            // "XML attribute error: {}": a malformed or repeated attribute
    UnsupportedFormat,  // "Unsupported file format: {}": the lower-cased extension, or nothing
    SchemaMismatch,     // "Schema mismatch: {}": the format's marker element never occurred
    Utf8,               // "UTF-8 error: {}": an element name or a read value that is not UTF-8
};

Error make_import_error(ImportError kind, std::string_view detail);

// Pure: touches no file, database or global state. The first failure ends the
// parse; nothing partial is returned. `passed`, when given, is told every few
// megabytes the offset of the tag the parse has reached (it may still read
// earlier bytes again, but seldom).
Result<ParsedProject> parse_plc_project(std::string_view file_name, std::string_view bytes,
                                        const std::function<void(std::size_t)>& passed = {});

}  // namespace kirv

// The commands that HMI applications and CAD drawings share: list, get, create,
// save and delete on one document table, answered in the stored record form.
#pragma once

#include "dispatch/command.h"

#include <string_view>

namespace kirv {

// One document table's statements (each selects the record columns in order)
// and the sentence that refuses a document over the size limit.
struct DocumentTable {
    std::string_view list;    // all records, newest first
    std::string_view get;     // ?1 = id
    std::string_view create;  // ?1 id, ?2 project, ?3 name, ?4 doc, ?5 time
    std::string_view save;    // ?1 id, ?2 name, ?3 doc, ?4 time
    std::string_view remove;  // ?1 = id
    std::string_view too_large;
};

Result<Json> list_documents(const DocumentTable& table, CommandContext& context);
Result<Json> get_document(const DocumentTable& table, const Args& args, CommandContext& context);
Result<Json> create_document(const DocumentTable& table, const Args& args, CommandContext& context);
// True when a record had the id.
Result<Json> save_document(const DocumentTable& table, const Args& args, CommandContext& context);
Result<Json> delete_document(const DocumentTable& table, const Args& args, CommandContext& context);

}  // namespace kirv

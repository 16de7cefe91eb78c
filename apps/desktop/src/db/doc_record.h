// The one record form in which a stored ladder program, HMI application or CAD
// drawing travels to the page:
//   {"id":…,"projectId":…|null,"name":…,"doc":"…","updatedAt":…}
// `doc` is the editor's own JSON text, stored and answered unchanged as a JSON
// string; the back end never parses it. `created_at` is never answered.
//
// Every query of the three document tables selects the columns of
// `kDocRecordColumns` in that order, and rows are read by position.
#pragma once

#include "db/statement.h"

#include <kirv/json.h>
#include <kirv/result.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirv {

struct DocRecord {
    std::string id;
    std::optional<std::string> project_id;  // none: no project (the scratch program for ladder)
    std::string name;
    std::string doc;
    std::string updated_at;
};

inline constexpr std::string_view kDocRecordColumns = "id, project_id, name, doc, updated_at";

// The largest `doc` the storage commands accept, in bytes of its UTF-8 text.
inline constexpr std::size_t kMaxDocBytes = 4'000'000;

// Refuses a `doc` over kMaxDocBytes with the family's own sentence, e.g.
// "that drawing is too large to store". Called before any lock is taken.
Result<void> check_doc_size(std::string_view doc, std::string_view too_large);

// The current row, read by position; the first column that does not read ends
// the mapping with the storage layer's error.
Result<DocRecord> row_to_doc(const Statement& row);

Json doc_record_to_json(const DocRecord& record);
// The record, or null when there is none.
Json doc_record_to_json(const std::optional<DocRecord>& record);
// An array in the given order; "[]" when empty.
Json doc_records_to_json(const std::vector<DocRecord>& records);

}  // namespace kirv

// Reading stored documents: a statement that selects the record columns (see
// DocRecord), run on a connection the caller has locked, its rows mapped by
// position. A row that does not map fails the whole read; nothing partial is
// answered.
#pragma once

#include "db/database.h"
#include "db/doc_record.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kirv {

// Every row of `sql`, in the statement's order.
template<typename... Values>
Result<std::vector<DocRecord>> query_doc_records(Database& db, std::string_view sql, const Values&... values) {
    Statement statement = KIRV_TRY(db.prepare(sql));
    KIRV_TRY(statement.bind(values...));
    std::vector<DocRecord> records;
    while (KIRV_TRY(statement.step()))
        records.push_back(KIRV_TRY(row_to_doc(statement)));
    return records;
}

// The first row of `sql`, or none when it has no rows.
template<typename... Values>
Result<std::optional<DocRecord>> query_doc_record(Database& db, std::string_view sql, const Values&... values) {
    Statement statement = KIRV_TRY(db.prepare(sql));
    KIRV_TRY(statement.bind(values...));
    if (!KIRV_TRY(statement.step()))
        return std::optional<DocRecord>();
    return std::optional<DocRecord>(KIRV_TRY(row_to_doc(statement)));
}

}  // namespace kirv
